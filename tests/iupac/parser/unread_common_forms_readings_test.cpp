// Common forms of names that no rule of the parser reads: the oxide word of
// an N-oxide run against the name by a hyphen, a blank before a bracketed
// oxidation state, the sign of rotation written with the minus sign U+2212,
// Greek letters as positions of naphthalene, and glycol names that the
// dictionary does not hold. Each fails with a message that says what is
// wrong; the forms that are read stay as they were. Expected structures are
// OPSIN's unless a comment says otherwise.
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// Each name fails, and its messages do not hold text: the forms that the
// messages of this file name only where they are meant.
void ExpectFailuresWithout(std::initializer_list<const char*> names, const char* text) {
  for (const char* name : names) {
    XqChem::XqGraphMol mol;
    XqTest::XqMessageCapture messages;
    EXPECT_FALSE(XqIUPAC::NameToStructure(*mol, name)) << name;
    EXPECT_EQ(messages.Text().find(text), std::string::npos) << name << ": " << messages.Text();
  }
}

TEST(UnreadCommonFormsReadings, OxideAfterHyphenFails) {
  const char* message = "The oxide of a named compound follows its name after a blank";
  const FailCase failures[] = {
      {"pyridine-N-oxide", message},           {"quinoline-N-oxide", message},
      {"4-methylpyridine-N-oxide", message},   {"2-chloropyridine-N-oxide", message},
      {"pyridine-1-oxide", message},           {"trimethylamine-N-oxide", message},
      {"N-methylmorpholine-N-oxide", message}, {"PYRIDINE-N-OXIDE", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // An epoxide of a ring (two locants, one oxygen), an oxide after a prefix
  // and the locant after a stereo descriptor are no oxide run against a
  // compound's name.
  ExpectFailuresWithout({"bromobenzene-2,3-oxide", "naphthalene-1,2-oxide",
                         "undecylamine-N,N-dimethyl-N-oxide", "L-methionine (S)-S-oxide"},
                        message);
  const NameCase cases[] = {
      {"pyridine N-oxide", "[O-][n+]1ccccc1"},
      {"pyridine 1-oxide", "[O-][n+]1ccccc1"},
      {"PYRIDINE N-OXIDE", "[O-][n+]1ccccc1"},
      {"quinoline N-oxide", "[O-][n+]1cccc2ccccc12"},
      {"4-methylpyridine N-oxide", "Cc1cc[n+]([O-])cc1"},
      {"trimethylamine N-oxide", "C[N+](C)(C)[O-]"},
      {"N-methylmorpholine N-oxide", "C[N+]1([O-])CCOCC1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadCommonFormsReadings, BlankBeforeOxidationStateFails) {
  const char* message = "An oxidation state or charge in brackets follows the element's name";
  const FailCase failures[] = {
      {"Iron (III) chloride", message}, {"copper (II) sulfate", message},
      {"Iron (II) sulfate", message},   {"cobalt (II) chloride", message},
      {"Copper (I) iodide", message},   {"tin (IV) chloride", message},
      {"iron (3+) chloride", message},  {"IRON (III) CHLORIDE", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // A bracket that ends the name, or that no word follows, is no state.
  ExpectFailuresWithout({"banyu (I)", "compound 2a (+) [PMID: 8709131]"}, message);
  // By hand: the oxidation state is the cation's charge, as these salts
  // are read (OPSIN gives FeCl3 with covalent bonds).
  const NameCase cases[] = {
      {"iron(III) chloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},
      {"iron(3+) chloride", "[Fe+3].[Cl-].[Cl-].[Cl-]"},
      {"copper(II) sulfate", "[Cu+2].[O-]S([O-])(=O)=O"},
      // A sign of rotation after a blank is no oxidation state.
      {"sodium (+)-tartrate", "[Na+].[Na+].[O-]C(=O)C(O)C(O)C([O-])=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadCommonFormsReadings, MinusSignOfRotationFails) {
  const char* message = "The minus sign U+2212 of an optical rotation is not read";
  const FailCase failures[] = {
      {"(\xe2\x88\x92)-menthol", message},
      {"(\xe2\x88\x92)-camphor", message},
      {"(\xe2\x88\x92)-borneol", message},
      {"(\xe2\x88\x92)-2-butanol", message},
      {"(\xe2\x88\x92)-(1R,2S)-2-methylcyclohexanol", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // The signs written with the hyphen, the plus and the plus-minus sign
  // are read and dropped.
  const NameCase cases[] = {
      {"(-)-menthol", "CC(C)C1CCC(C)CC1O"},
      {"(+)-menthol", "CC(C)C1CCC(C)CC1O"},
      {"(\xc2\xb1)-menthol", "CC(C)C1CCC(C)CC1O"},
      {"(-)-2-butanol", "CCC(C)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadCommonFormsReadings, GreekPositionsOfNaphthaleneFail) {
  const char* message = "Greek letters are not read as positions of naphthalene";
  const FailCase failures[] = {
      {"alpha-naphthol", message},
      {"beta-naphthol", message},
      {"alpha-naphthylamine", message},
      {"beta-naphthylamine", message},
      {"\xce\xb1-naphthol", message},
      {"\xce\xb2-naphthol", message},
      {"ALPHA-NAPHTHOL", message},
      {"alpha-naphthylamine hydrochloride", message},
      {"alpha-naphthoic acid", message},
      {"alpha-naphthylacetic acid", message},
      {"beta-naphthoxyacetic acid", message},
      {"alpha-naphthyl isothiocyanate", message},
      {"beta-naphthyl methyl ether", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // beta-Naphthoquinone is the 1,2-quinone: no one position.
  ExpectFailuresWithout({"beta-naphthoquinone", "sodium beta-naphthoquinone-4-sulfonate"}, message);
  const NameCase cases[] = {
      {"1-naphthol", "Oc1cccc2ccccc12"},
      {"2-naphthylamine", "Nc1ccc2ccccc2c1"},
      // Greek positions of pyridine are read.
      {"alpha-picoline", "Cc1ccccn1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(UnreadCommonFormsReadings, GlycolNamesOutsideTheDictionaryFail) {
  const char* unread = "only ethylene, propylene, trimethylene and triethylene glycol are read";
  const char* ether = "Ethers named after their glycol";
  const FailCase failures[] = {
      {"diethylene glycol", unread},
      {"DIETHYLENE GLYCOL", unread},
      {"tetraethylene glycol", unread},
      {"dipropylene glycol", unread},
      {"diethylene glycol dinitrate", unread},
      {"diethylene glycol monoethyl ether", ether},
      {"ethylene glycol dimethyl ether", ether},
      {"ethylene glycol monobutyl ether", ether},
      {"propylene glycol monomethyl ether", ether},
      {"triethylene glycol dimethyl ether", ether},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // Polyethylene glycol names a polymer.
  ExpectFailuresWithout({"polyethylene glycol", "polyethylene glycol 4000"}, unread);
  const NameCase cases[] = {
      {"ethylene glycol", "OCCO"},
      {"propylene glycol", "CC(O)CO"},
      {"PROPYLENE GLYCOL", "CC(O)CO"},
      {"trimethylene glycol", "OCCCO"},
      {"triethylene glycol", "OCCOCCOCCO"},
      {"ethylene glycol diacetate", "CC(=O)OCCOC(C)=O"},
      // The structural names the messages give.
      {"2,2'-oxydiethanol", "OCCOCCO"},
      {"1,2-dimethoxyethane", "COCCOC"},
      {"2-butoxyethanol", "CCCCOCCO"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
