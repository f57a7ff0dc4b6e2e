// Temporary entry point while the front end is being written.
#include <cstdio>
int main() {
  std::puts("starvault 0.1.0");
  return 0;
}
