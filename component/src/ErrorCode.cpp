// SPDX-License-Identifier: LGPL-3.0-or-later
#include "component/ErrorCode.h"

#include <new>

namespace component {

// Gives error codes their texts and turns exceptions into such codes. Code that throws Failure is
// run through guarded, whose result can then be passed to describe.
QString describe(ErrorCode code)
{
    switch (code) {
    case ErrorCode::None: return QStringLiteral("no error");
    case ErrorCode::Overflow: return QStringLiteral("overflow");
    case ErrorCode::OutOfMemory: return QStringLiteral("out of memory");
    case ErrorCode::SubscriptOutOfRange: return QStringLiteral("subscript out of range");
    case ErrorCode::DivisionByZero: return QStringLiteral("division by zero");
    case ErrorCode::TypeMismatch: return QStringLiteral("type mismatch");
    case ErrorCode::InternalError: return QStringLiteral("internal error");
    case ErrorCode::ObjectNotSet: return QStringLiteral("object variable not set");
    case ErrorCode::MemberNotFound: return QStringLiteral("object doesn't support this property or method");
    case ErrorCode::WrongArguments: return QStringLiteral("wrong number of arguments or invalid property assignment");
    }
    // Reached by a value without a case above: code 57 would give "error 57".
    return QStringLiteral("error %1").arg(int(code));
}

// Being noexcept, it must let nothing escape, or the program would terminate; the last handler
// takes whatever the first two do not. An empty function throws std::bad_function_call and so
// yields InternalError.
ErrorCode guarded(const std::function<void()> &work) noexcept
{
    try {
        work();
        return ErrorCode::None;
    } catch (const Failure &failure) {
        return failure.code();
    } catch (const std::bad_alloc &) {
        return ErrorCode::OutOfMemory;
    } catch (...) {
        return ErrorCode::InternalError;
    }
}

} // namespace component
