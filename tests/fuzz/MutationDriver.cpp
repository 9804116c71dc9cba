// A seeded random-mutation driver for the fuzz targets, for compilers without libFuzzer: runs
// LLVMFuzzerTestOneInput on every file of the corpus folders, then on mutations of them (bit
// flips, structural bytes, inserted, repeated, spliced or cut ranges) until the time is up.
// A crash, a sanitizer report or an escaped exception ends the process, which fails the test.
//
//   fuzz_<name> [--seconds S] [--seed N] [--max-len BYTES] CORPUS_DIR...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

using Input = std::string;

// The input being run, written to ./fuzz-crash-input when the process is about to die, so that a
// failure can be replayed (pass the file's folder as the corpus).
const Input* current = nullptr;

void SaveCurrent() {
  if (!current) return;
  const int fd = ::open("fuzz-crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  ssize_t ignored = ::write(fd, current->data(), current->size());
  (void)ignored;
  ::close(fd);
  const char note[] = "fuzz: the failing input is in ./fuzz-crash-input\n";
  ignored = ::write(2, note, sizeof note - 1);
}

void OnSignal(int signal) {
  SaveCurrent();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void Run(const Input& input) {
  current = &input;
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
  current = nullptr;
}

// Bytes that change the shape of structured text more often than random ones do.
constexpr char kShaping[] = {'{', '}', '[', ']',  '"', ',',  ':',  ';',    '-',    '+', '.', 'e',
                             'E', '0', '9', '\\', ' ', '\n', '\0', '\x7f', '\xff', 't', 'n'};

void Mutate(Input& s, const std::vector<Input>& corpus, std::mt19937_64& rng, std::size_t maxLen) {
  auto pick = [&](std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(rng() % n); };
  const int steps = 1 + static_cast<int>(rng() % 4);
  for (int i = 0; i < steps; ++i) {
    switch (rng() % 7) {
      case 0:
        if (!s.empty()) s[pick(s.size())] ^= static_cast<char>(1u << (rng() % 8));
        break;
      case 1:
        if (!s.empty()) s[pick(s.size())] = kShaping[pick(sizeof kShaping)];
        break;
      case 2: s.insert(pick(s.size() + 1), 1, kShaping[pick(sizeof kShaping)]); break;
      case 3:
        if (!s.empty()) {
          const std::size_t at = pick(s.size()), n = 1 + pick(std::min<std::size_t>(s.size() - at, 64));
          s.erase(at, n);
        }
        break;
      case 4:  // repeat a range: deep nesting, long lists, long numbers
        if (!s.empty()) {
          const std::size_t at = pick(s.size()), n = 1 + pick(std::min<std::size_t>(s.size() - at, 16));
          const Input piece = s.substr(at, n);
          for (int r = static_cast<int>(1 + rng() % 64); r > 0 && s.size() < maxLen; --r) s.insert(at, piece);
        }
        break;
      case 5: {  // splice in a piece of another input
        const Input& other = corpus[pick(corpus.size())];
        if (!other.empty()) {
          const std::size_t at = pick(other.size()), n = 1 + pick(std::min<std::size_t>(other.size() - at, 256));
          s.insert(pick(s.size() + 1), other.substr(at, n));
        }
        break;
      }
      default:
        if (!s.empty()) s.resize(pick(s.size()));
        break;
    }
  }
  if (s.size() > maxLen) s.resize(maxLen);
}

}  // namespace

int main(int argc, char** argv) {
  for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) std::signal(signal, OnSignal);
  std::set_terminate([] {
    SaveCurrent();
    std::abort();
  });
  double seconds = 3;
  unsigned long long seed = 1;
  std::size_t maxLen = 64 * 1024;
  std::vector<Input> corpus;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--seconds" && i + 1 < argc) {
      seconds = std::atof(argv[++i]);
    } else if (arg == "--seed" && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else if (arg == "--max-len" && i + 1 < argc) {
      maxLen = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::error_code error;
      for (std::filesystem::recursive_directory_iterator it(arg, error), end; !error && it != end;
           it.increment(error)) {
        if (!it->is_regular_file() || it->file_size() > maxLen) continue;
        std::ifstream in(it->path(), std::ios::binary);
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      }
      if (error) std::fprintf(stderr, "fuzz: cannot read the corpus folder '%s'\n", arg.c_str());
    }
  }
  if (corpus.empty()) corpus.emplace_back();
  std::sort(corpus.begin(), corpus.end());  // the same order whatever the folder listing says

  for (const Input& input : corpus) Run(input);
  std::mt19937_64 rng(seed);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  unsigned long long runs = corpus.size();
  while (std::chrono::steady_clock::now() < deadline) {
    Input input = corpus[static_cast<std::size_t>(rng() % corpus.size())];
    Mutate(input, corpus, rng, maxLen);
    Run(input);
    ++runs;
  }
  std::printf("fuzz: %llu inputs (%zu from the corpus), seed %llu\n", runs, corpus.size(), seed);
  return 0;
}
