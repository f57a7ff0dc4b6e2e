// The starvault program: the game in a window, headless QA runs, the data check and the math tools.
#include <string>
#include <vector>

#include "app/command_line.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return sv::RunCommandLine(args);
}
