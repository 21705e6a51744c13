/*
 * Runs command-line programs through the shell and collects their results from files, and prepares
 * directories and decodes PNG pictures for the tests.
 */
#include "tests/export/tool_run.h"

#include <png.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace export_test {

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

ToolRun Tool(const std::string& program, const std::string& args, const std::string& dir) {
  const std::string out = dir + "/tool.out";
  const std::string err = dir + "/tool.err";
  // The redirections are opened after the cd, so dir has to be absolute.
  const int raw = std::system(("cd " + dir + " && " + program + " " + args + " >" + out + " 2>" + err).c_str());
  // A shell ended by a signal gives -1, distinct from exit statuses 0 to 255.
  return ToolRun{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadText(out), ReadText(err)};
}

std::string Work(const std::string& name) {
  const std::string dir = std::string(WORK_DIR) + "/" + name;
  // Deletes earlier results, so tests running side by side need different names.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

bool ReadPicture(const std::string& path, Picture& p) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  // Set before sizing the buffer: it fixes the three bytes per pixel that Picture::Pixel indexes
  // by.
  image.format = PNG_FORMAT_RGB;
  p.width = static_cast<int>(image.width);
  p.height = static_cast<int>(image.height);
  p.rgb.resize(PNG_IMAGE_SIZE(image));
  return png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr) != 0;
}

}  // namespace export_test
