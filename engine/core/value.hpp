// A loosely typed value (a number or a text), for the few places that carry either: asynchronous answers,
// message maps, dumps.
#pragma once
#include <map>
#include <string>
#include <variant>

#include "engine/core/strings.hpp"

namespace eng {

class Value {
public:
    Value() = default;
    Value(double d) : v_(d) {}
    Value(int i) : v_(double(i)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}

    bool is_number() const { return std::holds_alternative<double>(v_); }
    bool is_string() const { return std::holds_alternative<std::string>(v_); }
    // A number reads as itself; a text reads as its number, or 0 when it is none.
    double num() const { return is_number() ? std::get<double>(v_) : real(std::get<std::string>(v_), 0); }
    std::string str() const { return is_string() ? std::get<std::string>(v_) : string(std::get<double>(v_)); }

    bool operator==(const Value& o) const { return v_ == o.v_; }

private:
    std::variant<double, std::string> v_{0.0};
};

using ValueMap = std::map<std::string, Value>;

}  // namespace eng
