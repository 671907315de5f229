/*
 * Gives a regular file's bytes through one pointer and size, backed by a mapping or by a buffer in
 * the same object.
 */
#include "platform/save/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace sprint {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  // A length of zero cannot be mapped, and a pipe or device has no size to go by.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size <= 0) {
    ::close(fd);
    return nullptr;
  }
  std::shared_ptr<MappedFile> file(new MappedFile());
  const auto size = static_cast<size_t>(info.st_size);
  void* at = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
  if (at != MAP_FAILED) {
    file->data_ = static_cast<const unsigned char*>(at);
    file->mapped_ = true;
  } else {
    file->copy_.resize(size);
    size_t done = 0;
    while (done < size) {
      const ssize_t got = ::read(fd, file->copy_.data() + done, size - done);
      // A read may return less than asked, so the loop goes on from done; a copy that ends short
      // is discarded.
      if (got <= 0) break;
      done += static_cast<size_t>(got);
    }
    if (done < size) file.reset();
    if (file) file->data_ = file->copy_.data();
  }
  ::close(fd);
  // The mapping outlives its closed descriptor; the destructor unmaps this size.
  if (file) file->size_ = size;
  return file;
}

MappedFile::~MappedFile() {
  if (mapped_) munmap(const_cast<unsigned char*>(data_), size_);
}

}  // namespace sprint
