// The object-type registry: index, name, parent, factory, the events each type handles, its collision
// events, and the ancestry table that makes "instances of X" include X's descendants.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/instance.hpp"

namespace eng {

enum class Ev : int {
    Create,
    Destroy,
    CleanUp,
    BeginStep,
    Alarm,
    Step,
    EndStep,
    Draw,
    DrawEnd,
    DrawGui,
    DrawGuiEnd,
    RoomStart,
    RoomEnd,
    AnimationEnd,
    OutsideRoom,
    OutsideView0,
    UserEvent,
    KeyPressed,
    KeyHeld,
    KeyReleased,
    Mouse,  // any of the pointer events
    Async,
    Count
};
constexpr int kEvCount = int(Ev::Count);

struct CollisionHandler {
    ObjIndex other = -1;
    std::function<void(Instance&, Instance&)> fn;
};

struct ObjectType {
    ObjIndex index = -1;
    std::string name;
    ObjIndex parent = -1;
    std::function<std::unique_ptr<Instance>()> factory;
    std::array<bool, kEvCount> handles{};
    // Dispatch order within an event: (order, object index, creation order). 0 for almost every type;
    // a type whose event must follow everything else in the room (or precede it) says so here.
    std::array<int, kEvCount> order{};
    std::vector<CollisionHandler> own_collisions;

    // Filled by Registry::finalize().
    std::vector<ObjIndex> descendants;                // itself included
    std::vector<const CollisionHandler*> collisions;  // own, then inherited for other partners

    // Declares a collision event with instances of Other (descendants included):
    //   reg.add<obj_Jugador, parent_Jugador>().collide(&obj_Jugador::onCoin);   // void onCoin(obj_Moneda&)
    template <class Self, class Other>
    ObjectType& collide(void (Self::*fn)(Other&)) {
        own_collisions.push_back({Other::kIndex, [fn](Instance& a, Instance& b) {
                                      (static_cast<Self&>(a).*fn)(static_cast<Other&>(b));
                                  }});
        return *this;
    }
    // The same with a partner known by its object index alone (descendants included): the event comes
    // alive as soon as a type of that index is in the game.
    template <class Self>
    ObjectType& collide_by_index(ObjIndex other, void (Self::*fn)(Instance&)) {
        own_collisions.push_back({other, [fn](Instance& a, Instance& b) { (static_cast<Self&>(a).*fn)(b); }});
        return *this;
    }
    ObjectType& set_order(Ev e, int o) {
        order[int(e)] = o;
        return *this;
    }
};

#define ENG_HANDLES(ev, member) \
    t.handles[int(Ev::ev)] = !std::is_same_v<decltype(&T::member), decltype(&Instance::member)>

class Registry {
public:
    // Registers T with its parent type P (P must be T's base class; Instance for a root type).
    template <class T, class P = Instance>
    ObjectType& add() {
        static_assert(std::is_base_of_v<P, T>, "the parent must be the base class");
        ObjectType& t = slot(T::kIndex);
        t.index = T::kIndex;
        t.name = T::kName;
        t.parent = P::kIndex;
        t.factory = [] { return std::unique_ptr<Instance>(new T()); };
        ENG_HANDLES(Create, create);
        ENG_HANDLES(Destroy, destroy);
        ENG_HANDLES(CleanUp, cleanUp);
        ENG_HANDLES(BeginStep, beginStep);
        ENG_HANDLES(Alarm, alarmEvent);
        ENG_HANDLES(Step, step);
        ENG_HANDLES(EndStep, endStep);
        t.handles[int(Ev::Draw)] = true;  // the default draw shows the sprite
        ENG_HANDLES(DrawEnd, drawEnd);
        ENG_HANDLES(DrawGui, drawGui);
        ENG_HANDLES(DrawGuiEnd, drawGuiEnd);
        ENG_HANDLES(RoomStart, roomStart);
        ENG_HANDLES(RoomEnd, roomEnd);
        ENG_HANDLES(AnimationEnd, animationEnd);
        ENG_HANDLES(OutsideRoom, outsideRoom);
        ENG_HANDLES(OutsideView0, outsideView0);
        ENG_HANDLES(UserEvent, userEvent);
        ENG_HANDLES(KeyPressed, keyPressed);
        ENG_HANDLES(KeyHeld, keyHeld);
        ENG_HANDLES(KeyReleased, keyReleased);
        t.handles[int(Ev::Mouse)] =
            !std::is_same_v<decltype(&T::mouseEnter), decltype(&Instance::mouseEnter)> ||
            !std::is_same_v<decltype(&T::mouseLeave), decltype(&Instance::mouseLeave)> ||
            !std::is_same_v<decltype(&T::leftPressed), decltype(&Instance::leftPressed)> ||
            !std::is_same_v<decltype(&T::leftReleased), decltype(&Instance::leftReleased)> ||
            !std::is_same_v<decltype(&T::leftHeld), decltype(&Instance::leftHeld)> ||
            !std::is_same_v<decltype(&T::globalLeftPressed), decltype(&Instance::globalLeftPressed)> ||
            !std::is_same_v<decltype(&T::globalLeftReleased), decltype(&Instance::globalLeftReleased)> ||
            !std::is_same_v<decltype(&T::mouseWheelUp), decltype(&Instance::mouseWheelUp)> ||
            !std::is_same_v<decltype(&T::mouseWheelDown), decltype(&Instance::mouseWheelDown)>;
        ENG_HANDLES(Async, asyncEvent);
        finalized_ = false;
        return t;
    }

    // Builds the ancestry table and the inherited collision lists. Reports problems (unknown parents,
    // cycles) to the log and answers false.
    bool finalize();
    bool finalized() const { return finalized_; }

    const ObjectType* get(ObjIndex i) const {
        return (i >= 0 && size_t(i) < types_.size() && types_[i].index == i) ? &types_[i] : nullptr;
    }
    const std::vector<ObjectType>& types() const { return types_; }
    // Registered indices in ascending order.
    const std::vector<ObjIndex>& indices() const { return indices_; }
    bool is_a(ObjIndex type, ObjIndex ancestor) const {
        if (type < 0 || ancestor < 0) return false;
        if (type == ancestor) return true;
        size_t n = types_.size();
        if (size_t(type) >= n || size_t(ancestor) >= n) return false;
        return ancestry_[size_t(type) * n + size_t(ancestor)];
    }
    ObjIndex find_by_name(const std::string& name) const;
    const std::string& name_of(ObjIndex i) const;
    // Direct parent, or -1.
    ObjIndex parent_of(ObjIndex i) const {
        auto* t = get(i);
        return t ? t->parent : -1;
    }

private:
    ObjectType& slot(ObjIndex i) {
        if (i < 0) i = 0;
        if (size_t(i) >= types_.size()) types_.resize(size_t(i) + 1);
        return types_[size_t(i)];
    }
    std::vector<ObjectType> types_;
    std::vector<ObjIndex> indices_;
    std::vector<bool> ancestry_;
    bool finalized_ = false;
};

#undef ENG_HANDLES

}  // namespace eng
