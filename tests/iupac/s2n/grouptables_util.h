// Reading the transcribed characteristic-group tables of the tests.
#ifndef TESTS_IUPAC_S2N_GROUPTABLES_UTIL_H
#define TESTS_IUPAC_S2N_GROUPTABLES_UTIL_H

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace GroupTablesTest {

// The tab-separated fields of every non-comment line of a transcription
// file; empty when the file cannot be read.
inline std::vector<std::vector<std::string>> ReadRows(const std::string& name) {
  std::vector<std::vector<std::string>> rows;
  const char* source = std::getenv("NOMCRAFT_SOURCE_DIR");
  if (source == nullptr) return rows;
  std::ifstream in(std::string(source) + "/tests/iupac/s2n/grouptables/" + name);
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> fields;
    std::stringstream split(line);
    for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
    rows.push_back(fields);
  }
  return rows;
}

// "1 2 3" or "1,2,3" -> {1, 2, 3}.
inline std::vector<int> Numbers(std::string text) {
  for (char& c : text)
    if (c == ',') c = ' ';
  std::vector<int> out;
  std::stringstream in(text);
  for (int v; in >> v;) out.push_back(v);
  return out;
}

}  // namespace GroupTablesTest

#endif  // TESTS_IUPAC_S2N_GROUPTABLES_UTIL_H
