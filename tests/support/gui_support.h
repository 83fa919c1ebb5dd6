#pragma once
// What every GUI test shares.
namespace testsupport {

// The error box a test starts with (and goes back to): an error box that the test does not
// expect fails the test running; message boxes go to standard error.
void UseDefaultBoxSinks();
void UseDefaultMessageSink();

}  // namespace testsupport
