// The yardstick of a start-up: a dynamically linked C++ program that prints one
// line through the standard streams, the least a C++ program costs from exec to
// its first output (run_peers.sh divides the programs' start-ups by it).
#include <iostream>

int main() { std::cout << "one line\n"; }
