// SPDX-License-Identifier: LGPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>
#include <functional>

namespace component {

// The runtime's error numbers, the ones a caller of a control gets back.
enum class ErrorCode : int {
    None = 0,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
    TypeMismatch = 13,
    InternalError = 51,
    ObjectNotSet = 91,
    MemberNotFound = 438,     // no property or method with that dispatch identifier
    WrongArguments = 450,     // wrong number of arguments or invalid property assignment
};

// A short English description, for messages and test output.
QString describe(ErrorCode code);

// Thrown inside a control where a computation fails. It never leaves the control: the
// control's entry points turn it into the returned ErrorCode (see guarded()).
class Failure : public std::exception
{
public:
    explicit Failure(ErrorCode code) : m_code(code) {}

    ErrorCode code() const { return m_code; }
    const char *what() const noexcept override { return "component failure"; }

private:
    ErrorCode m_code;
};

// Runs work and says how it ended: None, the code of a Failure, OutOfMemory for a failed
// allocation, InternalError for anything else. This is the boundary no exception crosses.
ErrorCode guarded(const std::function<void()> &work) noexcept;

} // namespace component
