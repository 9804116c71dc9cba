#include "engine/data/JsonFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/JsonPrefetch.h"

namespace engine {
namespace {

// Builds the document with nlohmann's own DOM builder while keeping the JSON path of the value
// being read, so that every problem can say where it is.
class LocatingReader : public nlohmann::json_sax<Json> {
 public:
  // `label` null: quiet, nothing is logged; a warning then fails the parse as an error does.
  LocatingReader(Json& out, std::string_view text, const std::string* label)
      : dom_(out, false), text_(text), label_(label) {}

  bool null() override { return Value() && dom_.null(); }
  bool boolean(bool v) override { return Value() && dom_.boolean(v); }
  bool number_integer(number_integer_t v) override { return Value() && dom_.number_integer(v); }
  bool number_unsigned(number_unsigned_t v) override { return Value() && dom_.number_unsigned(v); }
  bool number_float(number_float_t v, const string_t& s) override { return Value() && dom_.number_float(v, s); }
  bool string(string_t& v) override { return Value() && dom_.string(v); }
  bool binary(binary_t& v) override { return Value() && dom_.binary(v); }

  bool start_object(std::size_t n) override {
    if (!Value() || !Open(false)) return false;
    return dom_.start_object(n);
  }
  bool key(string_t& k) override {
    Frame& frame = frames_.back();
    frame.key = k;
    if (!frame.keys.insert(k).second) {
      if (!label_) {
        failed_ = true;
        return false;
      }
      Log::Warning("{}: {}: duplicate key '{}' (the last one wins)", *label_, Path(), k);
    }
    return dom_.key(k);
  }
  bool end_object() override {
    frames_.pop_back();
    return dom_.end_object();
  }
  bool start_array(std::size_t n) override {
    if (!Value() || !Open(true)) return false;
    return dom_.start_array(n);
  }
  bool end_array() override {
    frames_.pop_back();
    return dom_.end_array();
  }

  bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
    // A failure right after "[", "{" or "," is at the next element or member, not the last one.
    std::size_t before = position >= token.size() ? position - token.size() : 0;
    while (before > 0 && std::isspace(static_cast<unsigned char>(text_[before - 1]))) --before;
    const char previous = before > 0 && before <= text_.size() ? text_[before - 1] : '\0';
    atNext_ = previous == ',' || previous == '[' || previous == '{';
    // what() is "[json.exception.<kind>.<id>] <message>"; a parse error's message repeats the
    // place as "parse error at line L, column C: ", which is given here once.
    std::string what = e.what();
    if (std::size_t end = what.find("] "); end != std::string::npos) what = what.substr(end + 2);
    if (std::size_t colon = what.find(": "); what.rfind("parse error", 0) == 0 && colon != std::string::npos) {
      what = what.substr(colon + 2);
    }
    Fail(position, what);
    return false;
  }

  bool failed() const { return failed_; }

 private:
  struct Frame {
    bool array;
    std::size_t count = 0;       // elements begun so far (arrays)
    std::string key;             // the member being read (objects)
    std::set<std::string> keys;  // members seen (objects)
  };

  // Every value inside an array advances its index.
  bool Value() {
    if (!frames_.empty() && frames_.back().array) ++frames_.back().count;
    return true;
  }
  bool Open(bool array) {
    if (frames_.size() >= kMaxJsonDepth) {
      Fail(Offset(), "nesting deeper than " + std::to_string(kMaxJsonDepth) + " arrays and objects");
      return false;
    }
    frames_.push_back(Frame{array, 0, {}, {}});
    return true;
  }
  // The parser does not tell a callback where it is: the place of the bracket that opens one
  // level too many, found in the text (one past it, as the parser counts).
  std::size_t Offset() const {
    std::size_t depth = 0;
    bool inString = false, escaped = false;
    for (std::size_t i = 0; i < text_.size(); ++i) {
      const char c = text_[i];
      if (inString) {
        if (escaped)
          escaped = false;
        else if (c == '\\')
          escaped = true;
        else if (c == '"')
          inString = false;
      } else if (c == '"') {
        inString = true;
      } else if (c == '[' || c == '{') {
        if (++depth > kMaxJsonDepth) return i + 1;
      } else if (c == ']' || c == '}') {
        --depth;
      }
    }
    return text_.size();
  }

  void Fail(std::size_t position, const std::string& reason) {
    if (failed_) return;
    failed_ = true;
    if (!label_) return;
    std::size_t line = 1, column = 0;
    for (std::size_t i = 0; i < position && i < text_.size(); ++i) {
      if (text_[i] == '\n') {
        ++line;
        column = 0;
      } else {
        ++column;
      }
    }
    Log::Error("{}: {}: invalid JSON at line {}, column {}: {}", *label_, Path(), line,
               std::max<std::size_t>(column, 1), reason);
  }

  std::string Path() const {
    std::string path;
    for (const Frame& frame : frames_) {
      path += '/';
      const bool last = &frame == &frames_.back();
      if (frame.array) {
        path += std::to_string(last && atNext_ ? frame.count : frame.count == 0 ? 0 : frame.count - 1);
        continue;
      }
      if (last && atNext_) {
        path.pop_back();
        continue;
      }
      AppendJsonPointerToken(path, frame.key);
    }
    return path.empty() ? "/" : path;
  }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  std::string_view text_;
  const std::string* label_;
  std::vector<Frame> frames_;
  bool failed_ = false;
  bool atNext_ = false;  // the failure is at the element or member after the last one read
};

bool Parse(std::string_view text, const std::string* label, Json& out) {
  Json result;
  LocatingReader reader(result, text, label);
  const bool ok = Json::sax_parse(text.begin(), text.end(), &reader) && !reader.failed();
  if (ok) out = std::move(result);
  return ok;
}

}  // namespace

void AppendJsonPointerToken(std::string& pointer, std::string_view key) {
  for (char c : key) {
    if (c == '~')
      pointer += "~0";
    else if (c == '/')
      pointer += "~1";
    else
      pointer += c;
  }
}

bool ParseJson(std::string_view text, const std::string& label, Json& out) { return Parse(text, &label, out); }

bool ParseJsonQuietly(std::string_view text, Json& out) { return Parse(text, nullptr, out); }

bool ReadJsonFile(const std::filesystem::path& file, const std::string& label, Json& out) {
  if (JsonPrefetch::Take(file, out)) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Log::Error("{}: cannot read the file", label);
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  return ParseJson(text.str(), label, out);
}

}  // namespace engine
