#pragma once
// SV_CHECK(condition, message): an assumption of the code that holds unless the code itself is
// wrong (a GUI item outside its pass, a table larger than its fixed capacity). Unlike the standard
// assert it stays on in every build, the optimised ones included, so the tests run it: a failed
// check prints file, line, condition and message to stderr and aborts. Data from outside (files,
// answers, input) is validated and reported, never checked this way.
namespace sv {

[[noreturn]] void CheckFailed(const char* file, int line, const char* condition, const char* message);

}  // namespace sv

#define SV_CHECK(condition, message) \
  ((condition) ? static_cast<void>(0) : ::sv::CheckFailed(__FILE__, __LINE__, #condition, message))
