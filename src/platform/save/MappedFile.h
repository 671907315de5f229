#pragma once
// A file's bytes, read-only, mapped into memory rather than copied: only the pages that are read
// take memory (a CJK font file is several megabytes, of which a race reads a few glyphs), and
// they are the page cache's, shared with every other reader. Where a file cannot be mapped, it
// is read into memory instead. Files are replaced by renaming on this system (package
// upgrades), which leaves a mapping of the old file valid.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace sprint {

class MappedFile {
 public:
  // nullptr when the file cannot be opened or read (or is empty).
  static std::shared_ptr<const MappedFile> Open(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const unsigned char* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  MappedFile() = default;
  const unsigned char* data_ = nullptr;
  size_t size_ = 0;
  bool mapped_ = false;
  std::vector<unsigned char> copy_;  // when the file could not be mapped
};

}  // namespace sprint
