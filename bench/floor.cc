// bench_floor: the least a user-space translator of one pass has to do, as a
// program to time the translator against.
//
//   bench_floor SOURCE OUTPUT
//
// It reads the source in blocks of 64 KiB, passes every byte once through a
// table of 256 entries (folding capitals to lower case, as the translator
// does to words), and writes the result through a buffer of 64 KiB. `cat`
// is no such floor: GNU cat copies a file to a file inside the kernel and
// never brings the bytes into user space.
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr size_t kBlock = 64 * 1024;

struct Fold {
  unsigned char table[256] = {};
  constexpr Fold() {
    for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  }
};
constexpr Fold kFold;

bool write_all(int fd, const unsigned char* p, size_t n) {
  while (n > 0) {
    ssize_t w = write(fd, p, n);
    if (w <= 0) return false;
    p += w;
    n -= static_cast<size_t>(w);
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bench_floor SOURCE OUTPUT\n", stderr);
    return 2;
  }
  int in = open(argv[1], O_RDONLY);
  int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (in < 0 || out < 0) {
    std::perror("bench_floor");
    return 1;
  }
  static unsigned char block[kBlock];
  static unsigned char buffer[kBlock];
  for (;;) {
    ssize_t n = read(in, block, kBlock);
    if (n < 0) {
      std::perror("bench_floor: read");
      return 1;
    }
    if (n == 0) break;
    for (ssize_t i = 0; i < n; ++i) buffer[i] = kFold.table[block[i]];
    if (!write_all(out, buffer, static_cast<size_t>(n))) {
      std::perror("bench_floor: write");
      return 1;
    }
  }
  if (close(out) != 0) {
    std::perror("bench_floor: write");
    return 1;
  }
  return 0;
}
