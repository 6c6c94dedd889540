// The nearest-neighbour finder and close pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <tuple>

#include "../perceive3d/perceive3d_util.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqnearestnbrs.h"
#include "xqtestsupport.h"

using namespace XqChem;
using XqTest::AddAtom;

namespace {

using Record = std::tuple<unsigned, int, double>;  // found, asked (-1 none), d2

// Takes ownership of the iterator and deletes it once its records are copied out. A null iterator
// gives an empty list, so callers cannot tell null from an iterator with nothing in it. Sorting
// removes the order in which a method happens to find its neighbours, which is what lets the tests
// compare the lists directly.
std::vector<Record> Drain(XqNbrsIter* it) {
  std::vector<Record> out;
  if (!it) return out;
  for (; it->IsValid(); it->Increment()) {
    const XqNbrs& r = it->Current();
    out.emplace_back(r.first->GetIndex(), r.second ? int(r.second->GetIndex()) : -1,
                     r.distance2);
  }
  delete it;
  std::sort(out.begin(), out.end());
  return out;
}

// A random cloud of n carbons in a box of the given edge.
void Cloud(XqMolBase& mol, unsigned n, double edge, unsigned seed) {
  // The seed is fixed by the caller, so a given cloud comes out the same in each run with the same
  // standard library.
  std::mt19937 rng(seed);
  std::uniform_real_distribution<double> u(-edge / 2, edge / 2);
  for (unsigned i = 0; i < n; ++i) AddAtom(mol, 6, u(rng), u(rng), u(rng));
}

// Brute force: atoms strictly closer than maxdist to the point.
std::vector<unsigned> BruteForce(const XqMolBase& mol, const float* q, double maxdist) {
  std::vector<unsigned> out;
  for (XqAtomBase& a : XqAtomsOf(mol)) {
    float p[3];
    mol.GetCoords(&a, p);
    double d2 = 0;
    // Coordinates are widened before the subtraction so that the squared distance is formed in
    // double precision.
    for (int k = 0; k < 3; ++k) d2 += (double(p[k]) - q[k]) * (double(p[k]) - q[k]);
    // The strict comparison matches the finder's own rule, under which an atom at exactly maxdist
    // is left out.
    if (d2 < maxdist * maxdist) out.push_back(a.GetIndex());
  }
  return out;
}

}  // namespace

TEST(NearestNbrs, MethodsAgree) {
  for (unsigned n : {5u, 40u, 300u}) {
    XqGraphMolImpl mol;
    // The edge grows with the cube root of n, which keeps the density at one atom per 2.5 cubed =
    // 15.6 units of volume. Larger clouds therefore have more atoms but not more crowded ones: for
    // n = 40 the edge is about 8.5, for n = 300 about 16.7.
    Cloud(mol, n, 2.5 * std::cbrt(double(n)), n);
    const float q[3] = {0.5f, -0.25f, 1.0f};
    std::vector<std::vector<Record>> byPoint, byAtom, byMol;
    // Each method is forced on each cloud size, including sizes for which XqNearestNbrsMethodFor
    // would choose another one.
    for (unsigned method : {1u, 2u, 3u}) {
      XqNearestNbrs finder(mol, 3.0, method);
      byPoint.push_back(Drain(finder.GetNbrs(q)));
      byAtom.push_back(Drain(finder.GetNbrs(*XqAtomsOf(mol).begin())));
      byMol.push_back(Drain(finder.GetNbrs(mol)));
    }
    std::vector<unsigned> found;
    for (const Record& r : byPoint[0]) found.push_back(std::get<0>(r));
    // Drain has sorted the records by atom index, so the plain index list can be compared with the
    // brute-force one. Method 1 is checked against brute force here, and the other two against
    // method 1 below.
    EXPECT_EQ(found, BruteForce(mol, q, 3.0)) << n;
    for (int m = 1; m < 3; ++m) {
      EXPECT_EQ(byPoint[m], byPoint[0]) << n << " " << m;
      EXPECT_EQ(byAtom[m], byAtom[0]) << n << " " << m;
      EXPECT_EQ(byMol[m], byMol[0]) << n << " " << m;
    }
    // Finding itself gives each atom one record, n in total; a larger count shows that real
    // neighbours were found too.
    EXPECT_GT(byMol[0].size(), n) << n;
    // The atom itself is among its neighbours at distance 0.
    EXPECT_TRUE(std::count(byAtom[0].begin(), byAtom[0].end(), Record(0, 0, 0.0))) << n;
    // Close pairs: the same set by each method, each pair once.
    std::vector<std::vector<Record>> pairs;
    for (unsigned method : {1u, 2u, 3u}) {
      std::vector<Record> p;
      for (Record r : Drain(XqGetNbrPairs(mol, 3.0, method))) {
        auto [i, j, d2] = r;
        EXPECT_NE(int(i), j);
        // Which atom of a pair is reported first is not part of the contract tested here, so the
        // smaller index is put in front: (7, 3) and (3, 7) both become (3, 7). The list needs
        // sorting again afterwards.
        p.emplace_back(std::min<unsigned>(i, j), std::max<int>(i, j), d2);
      }
      std::sort(p.begin(), p.end());
      pairs.push_back(p);
    }
    EXPECT_EQ(pairs[1], pairs[0]) << n;
    EXPECT_EQ(pairs[2], pairs[0]) << n;
    // Every atom's neighbour list minus itself, summed, counts each pair twice.
    EXPECT_EQ(pairs[0].size() * 2 + n, byMol[0].size()) << n;
  }
}

TEST(NearestNbrs, ExactlyAtMaxdistIsOut) {
  XqGraphMolImpl mol;
  AddAtom(mol, 6, 0, 0, 0);
  AddAtom(mol, 6, 2.0, 0, 0);
  AddAtom(mol, 6, 0, 1.5, 0);
  for (unsigned method : {1u, 2u, 3u}) {
    XqNearestNbrs finder(mol, 2.0, method);
    const std::vector<Record> got = Drain(finder.GetNbrs(*XqAtomsOf(mol).begin()));
    // Atom 1 lies at exactly 2.0 and is missing; atom 2 at 1.5 is reported with 1.5 squared =
    // 2.25. These numbers are exact in binary, so comparing for equality is sound.
    EXPECT_EQ(got, (std::vector<Record>{{0, 0, 0.0}, {2, 0, 2.25}})) << method;
    const float q[3] = {0, 0, 0};
    // A search from a bare point has no asking atom, which Drain records as -1.
    EXPECT_EQ(std::get<1>(Drain(finder.GetNbrs(q)).front()), -1);
  }
}

TEST(NearestNbrs, Failures) {
  XqGraphMolImpl empty;
  {
    XqTest::XqMessageCapture capture;
    XqNearestNbrs finder(empty, 2.0);
    const float q[3] = {0, 0, 0};
    EXPECT_TRUE(Drain(finder.GetNbrs(q)).empty());
    EXPECT_TRUE(Drain(finder.GetNbrs(empty)).empty());
    // The first line comes from the constructor and the other two from the queries, one each.
    // Construction on an empty molecule therefore still leaves an object that can be queried.
    EXPECT_EQ(capture.Text(),
              "Warning: No atoms in molecule passed to XqNearestNbrs\n"
              "Warning: No XqNbrs to return\nWarning: No XqNbrs to return\n");
  }
  XqGraphMolImpl one;
  AddAtom(one, 6, 0, 0, 0);
  {
    XqTest::XqMessageCapture capture;
    // The molecule has an atom, so it is the zero distance alone that is refused here.
    XqNearestNbrs finder(one, 0.0);
    EXPECT_TRUE(Drain(finder.GetNbrs(*XqAtomsOf(one).begin())).empty());
    EXPECT_EQ(capture.Text(),
              "Warning: maxdist passed to XqNearestNbrs must be greater than 0.0\n"
              "Warning: No XqNbrs to return\n");
  }
  {
    XqTest::XqMessageCapture capture;
    XqNbrsIter* pairs = XqGetNbrPairs(one, 2.0);
    // One atom forms no pair, yet the result is a real iterator that is invalid from the start,
    // and the caller must still delete it.
    ASSERT_NE(pairs, nullptr);
    EXPECT_FALSE(pairs->IsValid());
    delete pairs;
    // Unlike the finder's constructor, the pair search with a negative distance yields nothing
    // without a warning.
    EXPECT_TRUE(Drain(XqGetNbrPairs(one, -1.0)).empty());
    EXPECT_EQ(capture.Text(), "");
  }
}

TEST(NearestNbrs, MethodBySize) {
  const struct {
    unsigned n, method;
  } cases[] = {{0, 3}, {1, 3}, {2, 1}, {12, 1}, {13, 2}, {100, 2}, {101, 3}, {5000, 3}};
  // The cases sit on both sides of each switch: 1 to 2, 12 to 13 and 100 to 101. Sizes 0 and 1
  // share method 3 with the large molecules.
  for (const auto& c : cases) EXPECT_EQ(XqNearestNbrsMethodFor(c.n), c.method) << c.n;
}

TEST(NearestNbrs, CallerCoordinatesAndOtherMolecule) {
  XqGraphMolImpl mol;
  Cloud(mol, 30, 6.0, 3);
  // Caller arrays are addressed by atom index, three values per atom, so they are sized by the
  // index limit and not by the number of atoms.
  std::vector<double> coords(3 * mol.GetAtomIndexLimit());
  for (XqAtomBase& a : XqAtomsOf(mol)) mol.GetCoords(&a, &coords[3 * a.GetIndex()]);
  std::vector<float> fcoords(coords.begin(), coords.end());
  const std::vector<Record> own = Drain(XqGetNbrPairs(mol, 2.0, 1));
  EXPECT_EQ(Drain(XqGetNbrPairs(mol, coords.data(), 2.0, 1)), own);
  // Squared distances are compared exactly, so this relies on the coordinates surviving the
  // narrowing to float unchanged.
  EXPECT_EQ(Drain(XqGetNbrPairs(mol, fcoords.data(), 2.0, 1)), own);
  // Neighbours in mol of the atoms of a one-atom probe molecule.
  XqGraphMolImpl probe;
  AddAtom(probe, 8, 0.1, 0.2, 0.3);
  const float q[3] = {0.1f, 0.2f, 0.3f};
  std::vector<unsigned> found;
  // The first molecule is searched and the second does the asking. With one probe atom an index
  // can appear only once, so the list compares directly with brute force.
  for (const Record& r : Drain(XqGetNearestNbrs(mol, probe, 2.5))) found.push_back(std::get<0>(r));
  EXPECT_EQ(found, BruteForce(mol, q, 2.5));
}

TEST(NearestNbrs, WithoutCoordinates) {
  // A multi-conformer molecule whose conformers are all gone has atoms but
  // no coordinates: the finder warns and places every atom at the origin.
  XqMol mol;
  AddAtom(*mol, 6, 1, 0, 0);
  AddAtom(*mol, 6, 5, 0, 0);
  mol->DeleteConfs();
  std::vector<float> probe(3 * mol->GetAtomIndexLimit());
  // The array serves only to learn whether coordinates can still be read; if they can, the
  // situation under test does not arise and the test is skipped.
  if (mol->GetCoords(probe.data())) GTEST_SKIP() << "the model keeps a live conformer";
  for (unsigned method : {1u, 2u, 3u}) {
    XqTest::XqMessageCapture capture;
    XqNearestNbrs finder(*mol, 1.0, method);
    EXPECT_EQ(capture.Text(), "Warning: Coordinates needed to perform nearest neighbor search.\n");
    const float origin[3] = {0, 0, 0};
    // The atoms were placed 4 apart, so finding both within 1.0 of the origin shows that their old
    // positions are not used.
    EXPECT_EQ(Drain(finder.GetNbrs(origin)).size(), 2u) << method;
  }
  // Without coordinates the pair search returns null, not the empty iterator it gives for a lone
  // atom.
  EXPECT_EQ(XqGetNbrPairs(*mol, 1.0), nullptr);
}
