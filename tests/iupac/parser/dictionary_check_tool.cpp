// Runs the Dictionary self-check and prints its report on standard output:
// over the table compiled into the program, or, given a path, over the rows
// of a dictionary data file (name, SMILES and provenance, tab-separated,
// after a header line), such as an altered copy.
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "xqiupac/tablechecks.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    XqIUPAC::CheckDictionary();
    return 0;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::cerr << "cannot read " << argv[1] << "\n";
    return 2;
  }
  std::vector<std::string> texts;
  std::string line;
  std::getline(in, line);  // header
  while (std::getline(in, line)) {
    const std::size_t a = line.find('\t');
    if (a == std::string::npos) continue;
    const std::size_t b = line.find('\t', a + 1);
    texts.push_back(line.substr(0, a));
    texts.push_back(line.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1));
  }
  std::vector<XqIUPAC::DictionaryRow> rows;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) {
    rows.push_back({texts[i].c_str(), texts[i + 1].c_str()});
  }
  XqIUPAC::CheckDictionary(rows);
  return 0;
}
