#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonReader.h"

namespace catpack {

// Reads a JSON array text into records, by reading it as the "data" member of a wrapping object.
class JsonHelper {
 public:
  template <class T>
  struct Wrapper {
    std::vector<T> data;

    static void Describe(cp::JsonFields<Wrapper>& fields) { fields.Add("data", &Wrapper::data); }
  };

  // The array held in `json`, or the reader's reason for rejecting it. "[]" gives an empty array; an
  // element that cannot be read is skipped and named in the result's problems.
  template <class T>
  static cp::JsonResult<std::vector<T>> GetArray(std::string_view json) {
    std::string wrapped = "{\"data\":";
    wrapped.append(json);
    wrapped += '}';
    cp::JsonResult<Wrapper<T>> read = cp::JsonReader::Read<Wrapper<T>>(wrapped);
    if (!read) return {std::nullopt, std::move(read.error), {}};
    return {std::move(read.value->data), {}, std::move(read.problems)};
  }
};

}  // namespace catpack
