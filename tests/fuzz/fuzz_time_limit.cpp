// Linked into the libFuzzer programs whose readers bound their work (pictures, text files):
// an input that keeps one of them longer than VORN_FUZZ_SLOW_SECONDS is a finding as a crash
// is, since the program would freeze on it. libFuzzer's own limit (-timeout) is twenty minutes;
// this gives it the target's figure unless the command line names one (the picture targets
// also hold each tile's play to a 35th of it, fuzz_picture.cpp). The seed driver of the
// normal suite calls nothing of this: the suite never fails on time.
#include <cstring>
#include <string>
#include <vector>

#ifndef VORN_FUZZ_SLOW_SECONDS
#error "VORN_FUZZ_SLOW_SECONDS gives the time that makes an input a finding"
#endif

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  for (int i = 1; i < *argc; ++i)
    if (std::strncmp((*argv)[i], "-timeout=", 9) == 0) return 0;
  static std::string timeout = "-timeout=" + std::to_string(VORN_FUZZ_SLOW_SECONDS);
  static std::vector<char*> args;
  args.assign(*argv, *argv + *argc);
  args.insert(args.begin() + 1, timeout.data());
  args.push_back(nullptr);
  *argc += 1;
  *argv = args.data();
  return 0;
}
