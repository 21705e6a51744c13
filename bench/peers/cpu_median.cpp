// The median CPU time (user + system) of a command run RUNS times, each run a child
// started with fork and exec and reaped with wait4, so that what is counted is the
// command's own process and nothing of a launcher's: a Python subprocess adds about
// a quarter of a millisecond of its own to every child, which a start-up of one
// millisecond cannot hide.  Output and errors of the command go to /dev/null.
//
//   cpu_median RUNS COMMAND [ARGUMENT...]   prints the median in seconds
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNS COMMAND [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const int runs = std::atoi(argv[1]);
  if (runs < 1) {
    std::fprintf(stderr, "cpu_median: RUNS must be 1 or more\n");
    return 2;
  }
  std::vector<double> seconds;
  for (int i = 0; i < runs; ++i) {
    const pid_t child = fork();
    if (child < 0) {
      std::perror("cpu_median: fork");
      return 1;
    }
    if (child == 0) {
      const int null = open("/dev/null", O_WRONLY);
      if (null >= 0) {
        dup2(null, 1);
        dup2(null, 2);
      }
      execvp(argv[2], argv + 2);
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) < 0) {
      std::perror("cpu_median: wait4");
      return 1;
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
      std::fprintf(stderr, "cpu_median: %s could not be started\n", argv[2]);
      return 1;
    }
    seconds.push_back(static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                      static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6);
  }
  std::sort(seconds.begin(), seconds.end());
  std::printf("%.6f\n", seconds[seconds.size() / 2]);
  return 0;
}
