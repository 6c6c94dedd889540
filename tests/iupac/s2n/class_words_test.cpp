// Class words, parent words, ester and salt phrases, and the acid patterns
// of a carbon.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "groupcodes.h"
#include "stylerecords.h"
#include "xqchem/xqmolhandle.h"
#include "xqchem/xqmolrange.h"
#include "xqchem/xqsmiles.h"
#include "xqiupac/functionalclasswords.h"
#include "xqiupac/xqnamekeywords.h"

using namespace XqIUPAC;

namespace {

// The function returns the word and reports through its second argument whether that word carries
// a lambda mark. A caller who wants the answer for one call must reset the flag first, which is
// why it is set to false before the cases that expect it to stay down.
TEST(FunctionalClassWord, LambdaNamesAndTheirFlag) {
  bool lambda = false;
  EXPECT_EQ(FunctionalClassWord(Style("iupac"), lambda, GroupClass::Phosphorane),
            "$l^{5}-phosphane");
  EXPECT_TRUE(lambda);
  lambda = false;
  // The same valence mark has two spellings: iupac gives $l^{5}, while kRecord6 and autonom give
  // the plain-text lambda*5*. Traditional and cas use a separate word, phosphorane, and so raise
  // no flag.
  EXPECT_EQ(FunctionalClassWord(kRecord6, lambda, GroupClass::Phosphorane), "lambda*5*-phosphane");
  EXPECT_TRUE(lambda);
  EXPECT_EQ(FunctionalClassWord(Style("autonom"), lambda, GroupClass::Arsorane),
            "lambda*5*-arsane");
  for (const char* style : {"traditional", "cas"}) {
    lambda = false;
    EXPECT_EQ(FunctionalClassWord(Style(style), lambda, GroupClass::Phosphorane), "phosphorane")
        << style;
    EXPECT_FALSE(lambda) << style;
  }
  // set, never cleared
  lambda = true;
  EXPECT_EQ(FunctionalClassWord(Style("traditional"), lambda, GroupClass::Phosphorane),
            "phosphorane");
  EXPECT_TRUE(lambda);
  lambda = false;
  EXPECT_EQ(FunctionalClassWord(Style("acdname"), lambda, GroupClass::Stiborane), "stiborane");
  EXPECT_EQ(FunctionalClassWord(Style("acdname"), lambda, GroupClass::Stibane), "stibane");
  EXPECT_EQ(FunctionalClassWord(Style("cas"), lambda, GroupClass::Bismuthane), "bismuthine");
  EXPECT_FALSE(lambda);
}

TEST(FunctionalClassWord, StyleDependentAndFixedWords) {
  bool lambda = false;
  struct Case {
    const char* style;
    int cls;
    const char* word;
  };
  // BLAH is the answer for a class without a word of its own, whether the class exists, such as
  // Carboxylate, or the number is out of range, such as 600 and -1. Prefix differs: its word is
  // the empty string.
  const Case cases[] = {
      {"corvane", GroupClass::Ammonium, "ammonium"},
      {"iupac", GroupClass::Ammonium, "azanium"},
      {"iupac", GroupClass::Bromonium, "bromanium"},
      {"traditional", GroupClass::Iodonium, "iodonium"},
      {"traditional", GroupClass::Carbamoselenoate, "selenocarbamate"},
      {"iupac", GroupClass::Carbamoselenoate, "carbamoselenoate"},
      {"traditional", GroupClass::CarbamoselenoicSeAcid, "selenocarbamic Se-acid"},
      {"iupac", GroupClass::CarbamotelluroicTeAcid, "carbamotelluroic Te-acid"},
      {"traditional", GroupClass::CarbamoselenoylIodide, "selenocarbamoyl iodide"},
      {"iupac", GroupClass::CarbamothioylFluoride, "carbamothioyl fluoride"},
      {"corvane", GroupClass::Formamidine, "formamidine"},
      {"iupac", GroupClass::Formamidine, "methanimidamide"},
      {"systematic", GroupClass::Hydrazine, "diazane"},
      {"corvane", GroupClass::Hydrazine, "hydrazine"},
      {"corvane", GroupClass::Prefix, ""},
      {"corvane", GroupClass::MetalIon, "BLAH"},
      {"corvane", GroupClass::Carboxylate, "BLAH"},
      {"corvane", GroupClass::Oxide, "BLAH"},
      {"corvane", 600, "BLAH"},
      {"corvane", -1, "BLAH"},
      {"corvane", GroupClass::Indiganide, "indiganide"},
      {"corvane", GroupClass::NitrousAmide, "nitrous amide"},
      {"corvane", GroupClass::Thallane, "thallane"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FunctionalClassWord(Style(c.style), lambda, c.cls), c.word) << c.style << " " << c.cls;
  EXPECT_FALSE(lambda);
}

// atoms holds plain pointers into mol in iteration order, which the tests use as the order of the
// SMILES: in CC(=O)O, atoms[1] is the carboxyl carbon and atoms[0] the methyl. The pointers are
// valid only while this object lives.
struct Molecule {
  XqChem::XqGraphMol mol;
  std::vector<XqChem::XqAtomBase*> atoms;
  explicit Molecule(const char* smiles) {
    EXPECT_TRUE(XqChem::XqReadSmilesInto(*mol, smiles));
    for (XqChem::XqAtomBase& a : XqChem::XqAtomsOf(*mol)) atoms.push_back(&a);
  }
};

TEST(ClassParentWord, ChalcogenAndHalogenHydridesByValence) {
  Molecule sulfurane("CS(C)(C)C");
  Molecule bare("[S]");
  Molecule iodane("CI(C)C");
  bool lambda = false;
  EXPECT_EQ(ClassParentWord(GroupClass::Sulfane, *sulfurane.atoms[1], Style("traditional"), lambda),
            "sulfurane");
  EXPECT_FALSE(lambda);
  EXPECT_EQ(ClassParentWord(GroupClass::Sulfane, *sulfurane.atoms[1], Style("iupac"), lambda),
            "$l^{4}-sulfane");
  EXPECT_TRUE(lambda);
  lambda = false;
  EXPECT_EQ(ClassParentWord(GroupClass::Sulfane, *bare.atoms[0], Style("iupac"), lambda),
            "sulfane");
  EXPECT_FALSE(lambda);
  // The class and the atom need not agree: the word comes from Bromane and the number from the
  // iodine atom. Here even the traditional style uses the lambda form.
  EXPECT_EQ(ClassParentWord(GroupClass::Bromane, *iodane.atoms[1], Style("traditional"), lambda),
            "$l^{3}-bromane");
  EXPECT_EQ(ClassParentWord(GroupClass::Iodane, *iodane.atoms[1], kRecord6, lambda),
            "lambda*3*-iodane");
  EXPECT_TRUE(lambda);
  lambda = false;
  // Phosphorane takes its 5 from the class, not from the atom, which has only three bonds.
  EXPECT_EQ(ClassParentWord(GroupClass::Phosphorane, *iodane.atoms[1], Style("iupac"), lambda),
            "$l^{5}-phosphane");
  EXPECT_TRUE(lambda);
  EXPECT_EQ(ClassParentWord(GroupClass::Guanidine, *iodane.atoms[1], Style("iupac"), lambda),
            "guanidine");
}

// A naming state with the senior class set, over an empty molecule.
struct PhraseFixture {
  // Must stay declared before state: members are initialised in declaration order, and state is
  // constructed from *mol.
  XqChem::XqGraphMol mol;
  NamingState state;
  PhraseFixture(NamingStyle style, int seniorClass) : state(*mol, style) { state.seniorClass = seniorClass; }
  std::string Phrase(const char* alkyl, SubstituentList nitrogen = {}) {
    return EsterSaltPhrase(alkyl, nitrogen, state);
  }
};

TEST(EsterSaltPhrase, AcidEsterFormsByStyle) {
  EXPECT_EQ(PhraseFixture(Style("iupac"), 276).Phrase("dimethyl"), "dimethyl carbonate");
  EXPECT_EQ(PhraseFixture(Style("cas"), 276).Phrase("dimethyl"), "carbonic acid dimethyl ester");
  EXPECT_EQ(PhraseFixture(Style("casindex"), 276).Phrase("dimethyl"), "carbonic acid, dimethyl ester");
  // With flag 10 alone the phrase is inverted without switching to the acid name, so the anion
  // word leads and the alkyl part follows the comma.
  const StyleRecord inversionOnly({10});
  EXPECT_EQ(PhraseFixture(inversionOnly, 314).Phrase("dimethyl"), "sulfate, dimethyl");
  EXPECT_EQ(PhraseFixture(Style("traditional"), GroupClass::Carbonochloridate).Phrase("ethyl"),
            "chlorocarbonic acid ethyl ester");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::Carboniodidate).Phrase("ethyl"),
            "ethyl carboniodidate");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::Tellurcyanate).Phrase("methyl"),
            "methyl tellurocyanate");
}

TEST(EsterSaltPhrase, WordPhrasesAndClassesWithout) {
  EXPECT_EQ(PhraseFixture(Style("iupac"), 72).Phrase("dimethyl"), "dimethyl sulfate");
  // Class 67 keeps the alkyl words in front even under cas, where class 276 turned into the acid
  // form.
  EXPECT_EQ(PhraseFixture(Style("cas"), 67).Phrase("methyl"), "methyl hydrogen phosphate");
  EXPECT_EQ(PhraseFixture(Style("traditional"), GroupClass::Silcate).Phrase("tetraethyl"),
            "tetraethyl orthosilicate");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::Silcate).Phrase("tetraethyl"),
            "tetraethyl silicate");
  // carboxylates are named substitutively: no phrase for class 4
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::Carboxylate).Phrase("methyl"), "");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::CarboxylicAcid).Phrase("methyl"), "");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::None).Phrase("methyl"), "");
}

SubstituentList DimethylAtN() {
  SubstituentList list;
  SubstituentEntry e;
  e.count = 2;
  e.locants = {MakeLocant(LocantFamily::N), MakeLocant(LocantFamily::N)};
  e.group.prefix = "methyl";
  e.group.simpleMultiplier = e.group.noEnclosure = e.group.parentheses = 1;
  list.entries.push_back(e);
  return list;
}

// The nitrogen substituents stay with the parent: directly before carbamate or carbamic acid, or
// after a comma in the index style, where the parent comes first. The ester part is kept apart
// from them.
TEST(EsterSaltPhrase, CarbamateForms) {
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::CarbamicAcidEster).Phrase("ethyl"),
            "ethyl carbamate");
  EXPECT_EQ(PhraseFixture(Style("casindex"), GroupClass::CarbamicAcidEster).Phrase("ethyl"),
            "carbamic acid, ethyl ester");
  EXPECT_EQ(
      PhraseFixture(Style("corvane"), GroupClass::CarbamicAcidEster).Phrase("ethyl", DimethylAtN()),
      "ethyl N,N-dimethylcarbamate");
  EXPECT_EQ(PhraseFixture(Style("casindex"), GroupClass::CarbamicAcidEster)
                .Phrase("ethyl", DimethylAtN()),
            "carbamic acid, N,N-dimethyl, ethyl ester");
  EXPECT_EQ(
      PhraseFixture(Style("cas"), GroupClass::CarbamicAcidEster).Phrase("ethyl", DimethylAtN()),
      "N,N-dimethylcarbamic acid ethyl ester");
  EXPECT_EQ(
      PhraseFixture(Style("traditional"), GroupClass::CarbamothioicSAcidEster).Phrase("S-methyl"),
      "thiocarbamic acid S-methyl ester");
  EXPECT_EQ(PhraseFixture(Style("iupac"), GroupClass::CarbamothioicSAcidEster).Phrase("S-methyl"),
            "S-methyl carbamothioate");
  EXPECT_EQ(PhraseFixture(Style("iupac"), 316).Phrase("methyl"), "methyl sulfamate");
}

// The last argument names a class whose own pattern does not count: the result is true only when
// the carbon is an acid carbon and that class fails to describe it. For CC(=O)O, Carboxylate and
// Ketone both fit because of the =O, so the result is false; Imidate needs =N, so it is true.
TEST(IsOtherAcidCarbon, CarboxylAndImidicCarbonsUnderTheAsciiLambdaStyle) {
  Molecule acid("CC(=O)O");
  Molecule imidic("CC(=N)O");
  const XqChem::XqBondBase* toRestA = acid.atoms[1]->GetBond(acid.atoms[0]);
  const XqChem::XqBondBase* toRestI = imidic.atoms[1]->GetBond(imidic.atoms[0]);
  EXPECT_FALSE(IsOtherAcidCarbon(*acid.atoms[1], toRestA, kRecord6, GroupClass::Carboxylate));
  EXPECT_FALSE(IsOtherAcidCarbon(*acid.atoms[1], toRestA, kRecord6, GroupClass::Ketone));
  EXPECT_TRUE(IsOtherAcidCarbon(*acid.atoms[1], toRestA, kRecord6, GroupClass::Imidate));
  // 999 is no class, so nothing is excluded and the carboxyl carbon counts.
  EXPECT_TRUE(IsOtherAcidCarbon(*acid.atoms[1], toRestA, kRecord6, 999));
  EXPECT_TRUE(IsOtherAcidCarbon(*imidic.atoms[1], toRestI, kRecord6, GroupClass::Ketone));
  EXPECT_FALSE(IsOtherAcidCarbon(*imidic.atoms[1], toRestI, kRecord6, GroupClass::Imidate));
  // Under corvane neither carbon counts, whichever of these classes is given.
  for (int cls : {GroupClass::Carboxylate, GroupClass::Ketone, GroupClass::Imidate})
    EXPECT_FALSE(IsOtherAcidCarbon(*acid.atoms[1], toRestA, Style("corvane"), cls)) << cls;
  EXPECT_FALSE(IsOtherAcidCarbon(*imidic.atoms[1], toRestI, Style("corvane"), GroupClass::Ketone));
}

TEST(IsOtherAcidCarbon, PairedAndPerClassPatterns) {
  Molecule thioacid("CC(=O)S");
  Molecule thionoacid("CC(=S)O");
  const XqChem::XqBondBase* a = thioacid.atoms[1]->GetBond(thioacid.atoms[0]);
  const XqChem::XqBondBase* b = thionoacid.atoms[1]->GetBond(thionoacid.atoms[0]);
  // Thioate fits both arrangements of the pair, =O with -S and =S with -O, so neither carbon
  // counts as another acid.
  EXPECT_FALSE(IsOtherAcidCarbon(*thioacid.atoms[1], a, kRecord6, GroupClass::Thioate));
  EXPECT_FALSE(IsOtherAcidCarbon(*thionoacid.atoms[1], b, kRecord6, GroupClass::Thioate));
  EXPECT_TRUE(IsOtherAcidCarbon(*thioacid.atoms[1], a, kRecord6, GroupClass::Selenoate));
  EXPECT_TRUE(
      IsOtherAcidCarbon(*thioacid.atoms[1], a, kRecord6, GroupClass::Thioketone));  // =S only
  EXPECT_FALSE(IsOtherAcidCarbon(*thionoacid.atoms[1], b, kRecord6, GroupClass::Thioketone));
  // Ketone-like classes are compared by the double-bonded atom and alcohol-like ones by the
  // single-bonded atom: CC(=O)S has -S, which fits Thioalchol but not Alcohol.
  EXPECT_FALSE(IsOtherAcidCarbon(*thioacid.atoms[1], a, kRecord6, GroupClass::Thioalchol));  // -S
  EXPECT_TRUE(IsOtherAcidCarbon(*thioacid.atoms[1], a, kRecord6, GroupClass::Alcohol));
  EXPECT_TRUE(IsOtherAcidCarbon(*thionoacid.atoms[1], b, kRecord6,
                                GroupClass::AmineOxide));  // any, -N: not -N
}

TEST(IsOtherAcidCarbon, NitrileCarbonInEveryStyle) {
  Molecule nitrile("CC#N");
  const XqChem::XqBondBase* toRest = nitrile.atoms[1]->GetBond(nitrile.atoms[0]);
  for (const char* style : {"corvane", "traditional", "systematic", "iupac", "cas", "casindex", "autonom"}) {
    EXPECT_TRUE(
        IsOtherAcidCarbon(*nitrile.atoms[1], toRest, Style(style), GroupClass::CarboxylicAcid))
        << style;
    // The three nitrile classes fit C#N themselves; CarboxylicAcid above does not, so only there
    // is the carbon another acid.
    for (int cls : {GroupClass::Nitrilium, GroupClass::Nitrile, GroupClass::NitrileOxide})
      EXPECT_FALSE(IsOtherAcidCarbon(*nitrile.atoms[1], toRest, Style(style), cls));
  }
}

TEST(IsOtherAcidCarbon, RingsSecondDoubleBondsTriplesAndValence) {
  Molecule amide("CC(=O)NC");
  Molecule ring("CC(=O)N1CC1");
  Molecule alkyne("CC#C");
  Molecule noSingle("CC=O");
  Molecule halide("CC(=O)Cl");
  Molecule pentavalent("CC(=O)(O)O");
  // Imidate serves as the excluded class because none of these carbons has =N, so a false result
  // must come from the shape around the carbon.
  auto check = [](Molecule& m) {
    return IsOtherAcidCarbon(*m.atoms[1], m.atoms[1]->GetBond(m.atoms[0]), kRecord6,
                             GroupClass::Imidate);
  };
  EXPECT_TRUE(check(amide));
  // The nitrogen is single-bonded to the carbon as in the amide, but here it lies in a
  // three-membered ring, and that rules the carbon out.
  EXPECT_FALSE(check(ring));
  EXPECT_FALSE(check(alkyne));
  EXPECT_FALSE(check(noSingle));
  EXPECT_FALSE(check(halide));
  // The bond orders at the carbon add up to 1 + 2 + 1 + 1 = 5, more than the pattern accepts.
  EXPECT_FALSE(check(pentavalent));
  // a second double-bonded heteroatom (nothing excluded)
  Molecule twoDouble("O=C=S");
  // There is no bond to a rest of the molecule here, so null is passed; the =S beside the =O rules
  // the carbon out.
  EXPECT_FALSE(IsOtherAcidCarbon(*twoDouble.atoms[1], nullptr, kRecord6, GroupClass::Imidate));
}

}  // namespace
