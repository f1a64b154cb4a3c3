// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>
#include <string>

// The program's error kinds. what() is the message exactly as the user sees it,
// before the error display adds its full stop. The texts live with the errors, not with a
// front end, because the arithmetic and the number reader raise them deep inside a pass, and
// every front end shows them as they are.
class Exception : public std::exception {
  public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& message() const noexcept { return message_; }

  private:
    std::string message_;
};

// A text that is not a number.
class EConvertError : public Exception {
  public:
    explicit EConvertError(const std::string& text) : Exception(messageAbout(text)), text_(text) {}

    // The text as it stood, whole.
    const std::string& text() const noexcept { return text_; }

    // The message about a text: a front end that shows the text marked or shortened builds
    // its words with this, so that they stay the same.
    static std::string messageAbout(const std::string& text) {
        return "'" + text + "' is not a valid floating point value";
    }

  private:
    std::string text_;
};

// Faults of the floating-point arithmetic.
class EExternal : public Exception {
  public:
    using Exception::Exception;
};
class EMathError : public EExternal {
  public:
    using EExternal::EExternal;
};
class EInvalidOp : public EMathError {
  public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};
class EZeroDivide : public EMathError {
  public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};
class EOverflow : public EMathError {
  public:
    EOverflow() : EMathError("Floating point overflow") {}
};
// Underflow passes silently in the floating-point environment the program sets (denormals and
// zero are results like any other), so nothing raises this kind; it stays beside its siblings
// as one of the program's named arithmetic faults.
class EUnderflow : public EMathError {
  public:
    EUnderflow() : EMathError("Floating point underflow") {}
};
