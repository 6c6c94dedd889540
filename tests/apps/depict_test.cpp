// "-depict": 2D coordinates in the written SD records.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "nomcraft_run.h"
#include "records.h"

namespace {

using namespace NomcraftTest;

struct Atom {
  double x, y, z;
  std::string symbol;
};

struct Record {
  std::string header;  // line 2: program, time stamp and dimension code
  std::vector<Atom> atoms;
  std::vector<std::pair<int, int>> bonds;  // zero-based
};

Record Parse(const std::string& text) {
  const std::vector<std::string> lines = Lines(text);
  Record r;
  if (lines.size() < 4) return r;
  r.header = lines[1];
  const int na = std::atoi(lines[3].substr(0, 3).c_str());
  const int nb = std::atoi(lines[3].substr(3, 3).c_str());
  for (int i = 0; i < na; ++i) {
    const std::string& l = lines[4 + i];
    std::istringstream in(l);
    Atom a;
    in >> a.x >> a.y >> a.z >> a.symbol;
    r.atoms.push_back(a);
  }
  for (int i = 0; i < nb; ++i) {
    const std::string& l = lines[4 + na + i];
    r.bonds.emplace_back(std::atoi(l.substr(0, 3).c_str()) - 1, std::atoi(l.substr(3, 3).c_str()) - 1);
  }
  return r;
}

double Dist(const Atom& a, const Atom& b) { return std::hypot(a.x - b.x, a.y - b.y); }

class NomcraftDepict : public ::testing::Test {
 protected:
  void SetUp() override {
    m_dir = (std::filesystem::temp_directory_path() /
             ("nomcraft_depict_" + std::to_string(::getpid())))
                .string();
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override { std::filesystem::remove_all(m_dir); }
  std::string m_dir;
};

// Ring bonds and interior angles of every ring atom of a drawn ring record
// (the ring atoms are the carbons with two carbon ring neighbours or more).
void ExpectRegularSixRings(const Record& r, const std::string& name) {
  std::vector<std::vector<int>> nbrs(r.atoms.size());
  for (auto [a, b] : r.bonds) {
    nbrs[a].push_back(b);
    nbrs[b].push_back(a);
  }
  for (std::size_t i = 0; i < r.atoms.size(); ++i) {
    if (r.atoms[i].symbol != "C") continue;
    std::vector<int> ring;
    for (int n : nbrs[i])
      if (r.atoms[n].symbol == "C") ring.push_back(n);
    if (ring.size() < 2) continue;
    for (std::size_t p = 0; p < ring.size(); ++p) {
      EXPECT_NEAR(Dist(r.atoms[i], r.atoms[ring[p]]), 1.0, 0.01) << name;
      for (std::size_t q = p + 1; q < ring.size(); ++q) {
        const Atom& a = r.atoms[ring[p]];
        const Atom& c = r.atoms[ring[q]];
        const Atom& b = r.atoms[i];
        const double cosv = ((a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y)) /
                            (Dist(a, b) * Dist(c, b));
        EXPECT_NEAR(std::acos(std::max(-1.0, std::min(1.0, cosv))) * 180.0 / M_PI, 120.0, 0.5)
            << name << " atom " << i;
      }
    }
  }
  for (std::size_t i = 0; i < r.atoms.size(); ++i)
    for (std::size_t j = i + 1; j < r.atoms.size(); ++j)
      EXPECT_GE(Dist(r.atoms[i], r.atoms[j]), 0.98) << name << " atoms " << i << ", " << j;
}

TEST_F(NomcraftDepict, RecordsCarryTwoDimensionalCoordinates) {
  {
    std::ofstream(m_dir + "/names.txt") << "potassium bromide\ncyclohexanol\nnaphthalene\n";
  }
  const RunResult run =
      RunNomcraft({"-nobanner", "-depict", "-out", "out.sdf", "names.txt"}, m_dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  std::ifstream in(m_dir + "/out.sdf");
  std::stringstream text;
  text << in.rdbuf();
  const std::vector<std::string> records = SdRecords(text.str());
  ASSERT_EQ(records.size(), 3u);
  std::vector<Record> parsed;
  for (const std::string& rec : records) {
    parsed.push_back(Parse(rec));
    const Record& r = parsed.back();
    ASSERT_GE(r.header.size(), 22u);
    EXPECT_EQ(r.header.substr(20, 2), "2D");
    for (const Atom& a : r.atoms) EXPECT_EQ(a.z, 0.0);
  }
  const Record& salt = parsed[0];
  ASSERT_EQ(salt.atoms.size(), 2u);
  EXPECT_NEAR(salt.atoms[0].x, 0.0, 1e-4);
  EXPECT_NEAR(salt.atoms[0].y, 0.0, 1e-4);
  EXPECT_NEAR(salt.atoms[1].x, 2.0, 1e-4);
  EXPECT_NEAR(salt.atoms[1].y, 0.0, 1e-4);
  ExpectRegularSixRings(parsed[1], "cyclohexanol");
  ExpectRegularSixRings(parsed[2], "naphthalene");
}

// The atoms of an XYZ text (element and coordinates), record after record.
std::vector<std::vector<Atom>> XyzRecords(const std::string& text) {
  std::vector<std::vector<Atom>> out;
  const std::vector<std::string> lines = Lines(text);
  for (std::size_t i = 0; i + 1 < lines.size();) {
    const int n = std::atoi(lines[i].c_str());
    std::vector<Atom> atoms;
    for (int k = 0; k < n && i + 2 + k < lines.size(); ++k) {
      std::istringstream in(lines[i + 2 + k]);
      Atom a;
      in >> a.symbol >> a.x >> a.y >> a.z;
      atoms.push_back(a);
    }
    out.push_back(atoms);
    i += 2 + n;
  }
  return out;
}

TEST_F(NomcraftDepict, AngstromFormatsDrawBondsOneAndAHalfLong) {
  // By hand: the drawing's bonds are 1.0 long and its components 2.0 apart;
  // XYZ, whose readers join atoms by distance, gets bonds of 1.5 Angstrom,
  // every hydrogen as an atom, a C=O at the double-bond length of the
  // covalent radii and ions at least 4.5 apart. The SD file keeps the
  // drawing as laid out.
  { std::ofstream(m_dir + "/names.txt") << "ethane\nacetone\nsodium chloride\n"; }
  const RunResult xyz =
      RunNomcraft({"-nobanner", "-depict", "-out", "out.xyz", "names.txt"}, m_dir);
  ASSERT_EQ(xyz.status, 0);
  const std::vector<std::vector<Atom>> records = XyzRecords(ReadFile(m_dir + "/out.xyz"));
  ASSERT_EQ(records.size(), 3u);

  const std::vector<Atom>& ethane = records[0];
  ASSERT_EQ(ethane.size(), 8u);  // C2H6
  EXPECT_EQ(ethane[0].symbol, "C");
  EXPECT_EQ(ethane[1].symbol, "C");
  EXPECT_NEAR(Dist(ethane[0], ethane[1]), 1.5, 1e-3);
  for (std::size_t i = 2; i < ethane.size(); ++i) {
    EXPECT_EQ(ethane[i].symbol, "H");
    // Each hydrogen nearer one carbon than any other atom is to it.
    const double d = std::min(Dist(ethane[i], ethane[0]), Dist(ethane[i], ethane[1]));
    EXPECT_GT(d, 0.5) << i;
    EXPECT_LT(d, 1.2) << i;
  }

  const std::vector<Atom>& acetone = records[1];
  ASSERT_EQ(acetone.size(), 10u);  // C3H6O
  for (const Atom& o : acetone) {
    if (o.symbol != "O") continue;
    double nearest = 1e9;
    for (const Atom& c : acetone)
      if (c.symbol == "C") nearest = std::min(nearest, Dist(o, c));
    EXPECT_GT(nearest, 1.1);
    EXPECT_LT(nearest, 1.35);  // a C=O, shorter than the single bonds
  }

  const std::vector<Atom>& salt = records[2];
  ASSERT_EQ(salt.size(), 2u);
  EXPECT_GE(Dist(salt[0], salt[1]), 4.5 - 1e-3);

  const RunResult sdf =
      RunNomcraft({"-nobanner", "-depict", "-out", "out.sdf", "names.txt"}, m_dir);
  ASSERT_EQ(sdf.status, 0);
  const std::vector<std::string> sd = SdRecords(ReadFile(m_dir + "/out.sdf"));
  ASSERT_EQ(sd.size(), 3u);
  const Record drawn = Parse(sd[0]);
  ASSERT_EQ(drawn.atoms.size(), 2u);
  EXPECT_NEAR(Dist(drawn.atoms[0], drawn.atoms[1]), 1.0, 1e-3);
}

}  // namespace
