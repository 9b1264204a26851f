#pragma once

#include <set>
#include <string>

namespace vindel::testing {

// A fresh folder under the test run's temporary root, removed with its
// contents when the object goes.
class TempDir {
 public:
  // `parent` is where the folder is made; see memoryFolder().
  explicit TempDir(const std::string& parent = "/tmp");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A folder held in memory (/dev/shm) where one exists, else /tmp. Tests that
// write a file hundreds of times use it, because there a flush to disk costs
// nothing and the file operations are the same.
std::string memoryFolder();

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
// The names in a folder.
std::set<std::string> entriesOf(const std::string& folder);

}  // namespace vindel::testing
