#pragma once
#include <stdexcept>
#include <string>

// Thrown where an operation is deliberately not provided (a result read in a
// view it does not carry, an operation a default class does not offer).
class NotImplementedException : public std::logic_error {
public:
    explicit NotImplementedException(const std::string& what = "The method or operation is not implemented.")
        : std::logic_error(what) {}
};
