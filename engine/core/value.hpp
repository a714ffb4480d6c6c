// A loosely typed value (a number, a text, or nothing), for the few places that carry either: asynchronous
// answers, message maps, dumps and the catalogues' answers.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/core/strings.hpp"

namespace eng {

class Value {
public:
    Value() = default;  // nothing
    Value(double d) : v_(d) {}
    Value(int i) : v_(double(i)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    bool is_nothing() const { return std::holds_alternative<std::monostate>(v_); }
    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_text() const { return std::holds_alternative<std::string>(v_); }
    // A number reads as itself, a text as its number (0 when it is none), nothing as 0.
    double num() const {
        if (is_number()) return std::get<double>(v_);
        return is_text() ? real(std::get<std::string>(v_), 0) : 0;
    }
    // A text reads as itself, a number in script form, nothing as "".
    std::string str() const {
        if (is_text()) return std::get<std::string>(v_);
        return is_number() ? string(std::get<double>(v_)) : std::string();
    }

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, double, std::string> v_;
};

using ValueMap = std::map<std::string, Value>;

}  // namespace eng
