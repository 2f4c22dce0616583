#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace cp {

// Builds the document like nlohmann's own DOM parser, but stops at nesting deeper than `maxDepth` and keeps
// the path of the member being read, so a refusal can name it. The parser itself never recurses; what
// recurses later (dump, the readers) is bounded by the depth this lets through.
class BoundedSax {
 public:
  using json = nlohmann::json;

  BoundedSax(json& root, int maxDepth) : dom(root, false), maxDepth(maxDepth) {}

  bool null() { return Value() && dom.null(); }
  bool boolean(bool value) { return Value() && dom.boolean(value); }
  bool number_integer(json::number_integer_t value) { return Value() && dom.number_integer(value); }
  bool number_unsigned(json::number_unsigned_t value) { return Value() && dom.number_unsigned(value); }
  bool number_float(json::number_float_t value, const json::string_t& text) {
    return Value() && dom.number_float(value, text);
  }
  bool string(json::string_t& value) { return Value() && dom.string(value); }
  bool binary(json::binary_t& value) { return Value() && dom.binary(value); }
  bool start_object(std::size_t size) { return Open(false) && dom.start_object(size); }
  bool key(json::string_t& name) {
    frames.back().key = name;
    return dom.key(name);
  }
  bool end_object() { return Close() && dom.end_object(); }
  bool start_array(std::size_t size) { return Open(true) && dom.start_array(size); }
  bool end_array() { return Close() && dom.end_array(); }

  template <class Exception>
  bool parse_error(std::size_t position, const std::string& token, const Exception& exception) {
    error = Describe(position, token, exception.id, exception.what());
    return false;
  }

  // Why the text was refused; empty when it was read.
  const std::string& Error() const { return error; }

 private:
  struct Frame {
    bool array = false;
    std::size_t elements = 0;  // arrays: elements begun so far
    std::string key;           // objects: the member being read
  };

  bool Value();
  bool Open(bool array);
  bool Close() {
    frames.pop_back();
    return true;
  }
  // "HighestScore", "data[2].eventToken": the member being read when the parser stopped.
  std::string Path() const;
  std::string Describe(std::size_t position, const std::string& token, int id, const char* what) const;

  nlohmann::detail::json_sax_dom_parser<json> dom;
  int maxDepth;
  std::vector<Frame> frames;
  std::string error;
};

}  // namespace cp
