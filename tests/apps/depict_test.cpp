// "-depict": 2D coordinates in the written SD records.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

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

double Dist(const Atom& a, const Atom& b) { return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z); }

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

// Covalent radius in Angstrom of the elements these tests draw (textbook
// values: H 0.31, C 0.76, N 0.71, O 0.66).
double CovalentRadius(const std::string& element) {
  return element == "H" ? 0.31 : element == "C" ? 0.76 : element == "N" ? 0.71 : 0.66;
}

// The names drawn with -depict into an XYZ file in dir, read back record by
// record.
std::vector<std::vector<Atom>> DepictXyz(const std::string& dir,
                                         const std::vector<std::string>& names) {
  {
    std::ofstream out(dir + "/names.txt");
    for (const std::string& name : names) out << name << "\n";
  }
  const RunResult xyz = RunNomcraft({"-nobanner", "-depict", "-out", "out.xyz", "names.txt"}, dir);
  EXPECT_EQ(xyz.status, 0);
  return XyzRecords(ReadFile(dir + "/out.xyz"));
}

TEST_F(NomcraftDepict, AngstromFormatsDrawBondsInAngstrom) {
  // By hand: the drawing's bonds are 1.0 long and its components 2.0 apart;
  // XYZ, whose readers join atoms by distance, gets the textbook C-C of
  // 1.53 Angstrom, every hydrogen as an atom, a C=O shorter than a single
  // bond and ions at least 4.5 apart. The SD file keeps the drawing as laid
  // out. (The hydrogens' distances: the test below.)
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
  EXPECT_NEAR(Dist(ethane[0], ethane[1]), 1.53, 0.02);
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

TEST_F(NomcraftDepict, AngstromFormatsPlaceHydrogensAndKeepNonBondedAtomsApart) {
  // By hand: the usual bond lengths to hydrogen (C-H 1.09, N-H 1.01, O-H
  // 0.96 Angstrom) and the bonding distances of readers that join atoms
  // closer than their covalent radii (C 0.76, N 0.71, O 0.66, H 0.31) plus
  // 0.45: every atom has exactly as many atoms within that distance as the
  // structure gives it neighbours.
  struct Case {
    const char* name;
    std::vector<int> heavyDegrees;  // of the heavy atoms, in increasing order
  };
  const std::vector<Case> cases = {
      {"ethanol", {1, 1, 2}},  // CH3-CH2-OH
      {"methylamine", {1, 1}},
      {"propene", {1, 1, 2}},  // CH2=CH-CH3
      {"cyclohexane", {2, 2, 2, 2, 2, 2}},
      {"2,2-dimethylpropane", {1, 1, 1, 1, 4}},
  };
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  const std::vector<std::vector<Atom>> records = DepictXyz(m_dir, names);
  ASSERT_EQ(records.size(), cases.size());
  auto hydrogenLength = [](const std::string& e) {
    return e == "C" ? 1.09 : e == "N" ? 1.01 : 0.96;
  };
  for (std::size_t r = 0; r < cases.size(); ++r) {
    const std::vector<Atom>& atoms = records[r];
    std::vector<int> heavyDegrees;
    bool outOfPlane = false;
    for (std::size_t i = 0; i < atoms.size(); ++i) {
      int within = 0;
      int heavyWithin = 0;
      std::size_t nearest = i;
      for (std::size_t j = 0; j < atoms.size(); ++j) {
        if (j == i) continue;
        const double d = Dist(atoms[i], atoms[j]);
        if (d < CovalentRadius(atoms[i].symbol) + CovalentRadius(atoms[j].symbol) + 0.45) {
          ++within;
          if (atoms[j].symbol != "H") heavyWithin++;
          nearest = j;
        }
      }
      if (atoms[i].symbol == "H") {
        ASSERT_EQ(within, 1) << cases[r].name << " atom " << i;
        EXPECT_NEAR(Dist(atoms[i], atoms[nearest]), hydrogenLength(atoms[nearest].symbol), 0.01)
            << cases[r].name << " atom " << i;
        outOfPlane = outOfPlane || std::fabs(atoms[i].z) > 0.5;
      } else {
        heavyDegrees.push_back(heavyWithin);
      }
    }
    std::sort(heavyDegrees.begin(), heavyDegrees.end());
    EXPECT_EQ(heavyDegrees, cases[r].heavyDegrees) << cases[r].name;
    // Saturated carbons hold hydrogens above and below the drawing's plane.
    EXPECT_TRUE(outOfPlane) << cases[r].name;
  }
  // The C=C of propene is shorter than its C-C: of the three carbon pairs,
  // one at the textbook C=C of 1.34 apart, one at least 1.45 (the C-C, 1.50
  // beside a double bond) and the third further still.
  const std::vector<Atom>& propene = records[2];
  std::vector<double> cc = {Dist(propene[0], propene[1]), Dist(propene[1], propene[2]),
                            Dist(propene[0], propene[2])};
  std::sort(cc.begin(), cc.end());
  EXPECT_NEAR(cc[0], 1.34, 0.02);
  EXPECT_GT(cc[1], 1.45);
}

TEST_F(NomcraftDepict, AngstromFormatsRelaxBridgedRingsInThreeDimensions) {
  // The flat drawing of a bridged ring system lays bridges over rings;
  // written as XYZ, the atoms relax in 3D. By hand: the bonds are those
  // that readers perceive (atoms closer than their covalent radii, C 0.76,
  // N 0.71, O 0.66, H 0.31, plus 0.45), which give each heavy atom its
  // number of heavy neighbours in the structure; the bonds have textbook
  // lengths (C-C 1.53, C-N 1.47, C-O 1.36-1.43, C=O 1.21, aromatic C-C
  // 1.39, C-H 1.09); every other pair lies at least 0.3 beyond the bonding
  // distance; tetrahedral angles at the bridgeheads (quinuclidine: about
  // 108 at the nitrogen, so that it is pyramidal).
  struct Case {
    const char* name;
    std::vector<int> heavyDegrees;  // of the heavy atoms, in increasing order
  };
  const std::vector<Case> cases = {
      {"quinuclidine", {2, 2, 2, 2, 2, 2, 3, 3}},
      // Methyl ester, two C=O, N-methyl; two ester O, five phenyl CH,
      // three ring CH2; two carbonyl C, four ring CH, ipso C, nitrogen.
      {"cocaine", {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3}},
  };
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.name);
  const std::vector<std::vector<Atom>> records = DepictXyz(m_dir, names);
  ASSERT_EQ(records.size(), cases.size());
  for (std::size_t r = 0; r < cases.size(); ++r) {
    const std::string name = cases[r].name;
    const std::vector<Atom>& atoms = records[r];
    const std::size_t n = atoms.size();
    std::vector<std::vector<std::size_t>> nbrs(n);
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j = i + 1; j < n; ++j) {
        const double d = Dist(atoms[i], atoms[j]);
        const double reach =
            CovalentRadius(atoms[i].symbol) + CovalentRadius(atoms[j].symbol) + 0.45;
        if (d < reach) {
          nbrs[i].push_back(j);
          nbrs[j].push_back(i);
        } else {
          EXPECT_GT(d, reach + 0.3) << name << " atoms " << i << ", " << j;
        }
      }
    std::vector<int> heavyDegrees;
    for (std::size_t i = 0; i < n; ++i) {
      if (atoms[i].symbol == "H") {
        ASSERT_EQ(nbrs[i].size(), 1u) << name << " atom " << i;
        continue;
      }
      int heavy = 0;
      for (std::size_t j : nbrs[i]) heavy += atoms[j].symbol != "H";
      heavyDegrees.push_back(heavy);
      // Carbon has four bonds in both molecules, counting a C=O twice.
      if (atoms[i].symbol == "C") {
        EXPECT_GE(nbrs[i].size(), 3u) << name << " atom " << i;
      }
    }
    std::sort(heavyDegrees.begin(), heavyDegrees.end());
    EXPECT_EQ(heavyDegrees, cases[r].heavyDegrees) << name;
    for (std::size_t i = 0; i < n; ++i)
      for (std::size_t j : nbrs[i]) {
        if (j < i) continue;
        std::string pair = atoms[i].symbol + atoms[j].symbol;
        if (pair == "HC" || pair == "NC" || pair == "OC")
          pair = std::string(pair.rbegin(), pair.rend());
        const double d = Dist(atoms[i], atoms[j]);
        const bool terminal = nbrs[i].size() == 1 || nbrs[j].size() == 1;
        const bool aromatic =
            nbrs[i].size() == 3 && nbrs[j].size() == 3 && pair == "CC" && d < 1.45;
        if (pair == "CH") {
          EXPECT_NEAR(d, 1.09, 0.02) << name << " " << i << "-" << j;
        } else if (pair == "CN") {
          EXPECT_NEAR(d, 1.47, 0.04) << name << " " << i << "-" << j;
        } else if (pair == "CO" && terminal) {
          EXPECT_NEAR(d, 1.21, 0.02) << name << " " << i << "-" << j;
        } else if (pair == "CO") {
          EXPECT_GT(d, 1.32) << name << " " << i << "-" << j;
          EXPECT_LT(d, 1.46) << name << " " << i << "-" << j;
        } else if (aromatic) {
          EXPECT_NEAR(d, 1.39, 0.02) << name << " " << i << "-" << j;
        } else if (pair == "CC") {
          EXPECT_GT(d, 1.46) << name << " " << i << "-" << j;
          EXPECT_LT(d, 1.58) << name << " " << i << "-" << j;
        }
      }
  }
  // Quinuclidine's nitrogen: three C-N-C angles near the tetrahedral angle.
  const std::vector<Atom>& quinuclidine = records[0];
  for (std::size_t i = 0; i < quinuclidine.size(); ++i) {
    if (quinuclidine[i].symbol != "N") continue;
    std::vector<std::size_t> carbons;
    for (std::size_t j = 0; j < quinuclidine.size(); ++j)
      if (j != i && Dist(quinuclidine[i], quinuclidine[j]) < 1.6) carbons.push_back(j);
    ASSERT_EQ(carbons.size(), 3u);
    for (std::size_t p = 0; p < 3; ++p) {
      const Atom& a = quinuclidine[carbons[p]];
      const Atom& c = quinuclidine[carbons[(p + 1) % 3]];
      const Atom& b = quinuclidine[i];
      const double cosv =
          ((a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y) + (a.z - b.z) * (c.z - b.z)) /
          (Dist(a, b) * Dist(c, b));
      EXPECT_NEAR(std::acos(cosv) * 180.0 / M_PI, 108.0, 4.0) << "C-N-C " << p;
    }
  }
}

// A drawing measured in units of its median bond: crossing bonds, the
// closest pair of atoms and the nearest approach of an atom to a bond not its
// own (an atom on a bond reads as bonded to it).
struct Measures {
  int crossings = 0;
  double closest = 1e9;
  double onBond = 1e9;
};

Measures MeasureDrawing(const Record& r) {
  Measures m;
  std::vector<double> lengths;
  for (auto [a, b] : r.bonds) lengths.push_back(Dist(r.atoms[a], r.atoms[b]));
  std::sort(lengths.begin(), lengths.end());
  const double unit = lengths.empty() ? 1.0 : lengths[lengths.size() / 2];
  auto orient = [](const Atom& p, const Atom& q, const Atom& t) {
    return (q.x - p.x) * (t.y - p.y) - (q.y - p.y) * (t.x - p.x);
  };
  for (std::size_t i = 0; i < r.atoms.size(); ++i)
    for (std::size_t j = i + 1; j < r.atoms.size(); ++j)
      m.closest = std::min(m.closest, Dist(r.atoms[i], r.atoms[j]) / unit);
  for (std::size_t x = 0; x < r.bonds.size(); ++x) {
    const Atom& a = r.atoms[r.bonds[x].first];
    const Atom& b = r.atoms[r.bonds[x].second];
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    for (std::size_t i = 0; i < r.atoms.size(); ++i) {
      if (static_cast<int>(i) == r.bonds[x].first || static_cast<int>(i) == r.bonds[x].second)
        continue;
      const Atom& p = r.atoms[i];
      const double t =
          l2 > 0.0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0) : 0.0;
      m.onBond = std::min(m.onBond, std::hypot(p.x - a.x - t * dx, p.y - a.y - t * dy) / unit);
    }
    for (std::size_t y = x + 1; y < r.bonds.size(); ++y) {
      const auto [c0, d0] = r.bonds[y];
      if (c0 == r.bonds[x].first || c0 == r.bonds[x].second || d0 == r.bonds[x].first ||
          d0 == r.bonds[x].second)
        continue;
      const Atom& c = r.atoms[c0];
      const Atom& d = r.atoms[d0];
      if (orient(a, b, c) * orient(a, b, d) < -1e-9 && orient(c, d, a) * orient(c, d, b) < -1e-9)
        ++m.crossings;
    }
  }
  return m;
}

// Ring systems whose drawing with regular rings puts atoms on one another
// (the end rings of a helix) or crosses bonds (a cage), drawn by the program
// without either. The limits: no
// crossing (each graph is planar), no two atoms nearer than the row's bound,
// no atom within 0.3 of a bond (RDKit's Compute2DCoords, the yardstick:
// hexahelicene closest pair 0.14).
struct DrawnName {
  const char* name;
  double closest;
};

TEST_F(NomcraftDepict, HelicesAndCagesDrawnWithoutAtomsOnOneAnother) {
  const DrawnName kNames[] = {
      {"hexahelicene", 0.3},
      // Cages: twelve five-membered faces, drawn as a Schlegel diagram.
      {"dodecahedrane", 0.5},
      {"cubane", 0.5},
  };
  {
    std::ofstream out(m_dir + "/names.txt");
    for (const DrawnName& n : kNames) out << n.name << "\n";
  }
  const RunResult run =
      RunNomcraft({"-nobanner", "-depict", "-out", "out.sdf", "names.txt"}, m_dir);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> records = SdRecords(ReadFile(m_dir + "/out.sdf"));
  ASSERT_EQ(records.size(), std::size(kNames));
  for (std::size_t k = 0; k < records.size(); ++k) {
    SCOPED_TRACE(kNames[k].name);
    const Measures m = MeasureDrawing(Parse(records[k]));
    EXPECT_EQ(m.crossings, 0);
    EXPECT_GE(m.closest, kNames[k].closest);
    EXPECT_GE(m.onBond, 0.3);
  }
}

}  // namespace
