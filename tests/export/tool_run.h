// What the export tests share: running a tool in a work directory with its
// status and both outputs, fresh work directories, and reading snapshot pictures.
#pragma once

#include <string>
#include <vector>

namespace export_test {

std::string ReadText(const std::string& path);

struct ToolRun {
  int status = 0;
  std::string out;
  std::string err;
};

// Runs `program args` with `dir` as the working directory.
ToolRun Tool(const std::string& program, const std::string& args, const std::string& dir);

// An empty directory WORK_DIR/name.
std::string Work(const std::string& name);

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  unsigned Pixel(int x, int y) const {
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return rgb[i] << 16 | rgb[i + 1] << 8 | rgb[i + 2];
  }
};

bool ReadPicture(const std::string& path, Picture& p);

}  // namespace export_test
