#include "engine/gfx/sprite_bank.hpp"

namespace eng {

SpriteInfo& SpriteBank::add(SpriteInfo info) {
    int i = info.index;
    if (i < 0) i = int(sprites_.size());
    info.index = i;
    if (size_t(i) >= sprites_.size()) sprites_.resize(size_t(i) + 1);
    by_name_[info.name] = i;
    sprites_[size_t(i)] = std::move(info);
    return sprites_[size_t(i)];
}

int SpriteBank::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? -1 : it->second;
}

SpriteBank& sprites() {
    static SpriteBank bank;
    return bank;
}

}  // namespace eng
