// Template tables made up by the tests: regular polygons for single-ring keys,
// turned by a chosen angle so that a drawing shows which row it came from.
#ifndef TESTS_DEPICT_TEMPLATE_TEST_UTIL_H
#define TESTS_DEPICT_TEMPLATE_TEST_UTIL_H

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "depict_test_util.h"
#include "xqdepict/xqringtemplates.h"

namespace XqDepictTest {

// Coordinates of a single-ring key in canonical atom order: a regular
// polygon of side 1 turned by rotDeg.
inline std::vector<float> PolygonBlock(const std::string& key, double rotDeg) {
  auto mol = FromSmiles(key);
  XqChem::XqOrderAtomsCanonically(**mol);
  const auto atoms = AtomList(**mol);
  std::vector<unsigned> pos((*mol)->GetAtomIndexLimit());
  for (unsigned k = 0; k < atoms.size(); ++k) pos[atoms[k]->GetIndex()] = k;
  // Walk the ring from canonical atom 0.
  std::vector<XqChem::XqAtomBase*> cycle{atoms[0]};
  XqChem::XqAtomBase* prev = nullptr;
  while (cycle.size() < atoms.size()) {
    for (XqChem::XqAtomBase& n : XqChem::XqNbrsOf(*cycle.back()))
      if (&n != prev && std::find(cycle.begin(), cycle.end(), &n) == cycle.end()) {
        prev = cycle.back();
        cycle.push_back(&n);
        break;
      }
  }
  const double n = static_cast<double>(atoms.size());
  const double radius = 0.5 / std::sin(M_PI / n);
  std::vector<float> xy(2 * atoms.size());
  for (unsigned k = 0; k < cycle.size(); ++k) {
    const double a = (rotDeg + 90.0) * M_PI / 180.0 - 2 * M_PI * k / n;
    xy[2 * pos[cycle[k]->GetIndex()]] = static_cast<float>(radius * std::cos(a));
    xy[2 * pos[cycle[k]->GetIndex()] + 1] = static_cast<float>(radius * std::sin(a));
  }
  return xy;
}

// A table of single-ring rows, each a polygon turned by its own angle.
class TestTable {
 public:
  TestTable(std::vector<std::pair<std::string, double>> rows) {
    std::sort(rows.begin(), rows.end());
    m_keys.reserve(rows.size());
    for (const auto& [key, rot] : rows) {
      const std::vector<float> block = PolygonBlock(key, rot);
      m_keys.push_back(key);
      m_rows.push_back({static_cast<int>(m_coords.size()), -1, nullptr});
      m_coords.insert(m_coords.end(), block.begin(), block.end());
    }
    for (std::size_t i = 0; i < m_rows.size(); ++i) m_rows[i].key = m_keys[i].c_str();
    m_table = {m_rows.data(), static_cast<int>(m_rows.size()), m_coords.data(), nullptr,
               static_cast<int>(m_coords.size()), 0};
    XqDepict::XqSetActiveRingTemplates(&m_table);
  }
  ~TestTable() { XqDepict::XqSetActiveRingTemplates(nullptr); }

 private:
  std::vector<std::string> m_keys;
  std::vector<XqDepict::XqRingTemplateRow> m_rows;
  std::vector<float> m_coords;
  XqDepict::XqRingTemplateTable m_table{};
};

// Direction of the bond a->b in degrees, reduced modulo period.
inline double DirectionMod(Pt a, Pt b, double period) {
  double d = std::atan2(b.y - a.y, b.x - a.x) * 180.0 / M_PI;
  d = std::fmod(d, period);
  if (d < 0) d += period;
  if (period - d < 1e-3) d = 0;
  return d;
}

}  // namespace XqDepictTest

#endif  // TESTS_DEPICT_TEMPLATE_TEST_UTIL_H
