// Words that have more than one sense, read in the one the name means:
// isocyanide in a salt, the halides of imidoyl and phosphoryl groups, halo
// prefixes of oxoanions and oximes, arsenous acid, phospho, peroxycarbonic
// acid and diazoamino.
// A cation beside a neutral acid takes its acidic hydrogen; other salts
// whose charges the name does not balance fail with a message.
// Expected structures are OPSIN's unless marked as worked by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"
#include "xqiupac/xqnametostructure.h"
#include "xqtestsupport.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// The isocyanide of a salt is the cyanide ion; after an organic group or a
// substituted metal it bonds through its nitrogen.
TEST(WordSenses, IsocyanideInSalts) {
  const NameCase cases[] = {
      {"aluminum isocyanide", "N#[C-].[Al+3].N#[C-].N#[C-]"},
      {"magnesium isocyanide", "N#[C-].[Mg+2].N#[C-]"},
      {"aluminum triisocyanide", "N#[C-].[Al+3].N#[C-].N#[C-]"},
      {"isocyanide", "N#[C-]"},
      {"methyl isocyanide", "C[N+]#[C-]"},
      {"benzoyl isocyanide", "[C-]#[N+]C(=O)C1=CC=CC=C1"},
      {"ethylmercury isocyanide", "C(C)[Hg][N+]#[C-]"},
      {"sodium cyanide", "[C-]#N.[Na+]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A cation beside one neutral acid with a single acidic hydrogen (a
// carboxylic or sulfonic acid, a phenol, a ring thiol) takes that hydrogen,
// the acid counted to balance the cation (the reference draws zinc
// mercaptobenzothiazole so; the others by hand). A cation beside other
// neutral compounds, or an anion beside a lone uncharged element, is no
// salt the name balances: those fail. Balanced salts, single ions and
// counted covalent compounds keep their readings.
TEST(WordSenses, SaltsOfNeutralAcidsAndUnbalancedSalts) {
  const NameCase salts[] = {
      {"zinc mercaptobenzothiazole", "C1=CC=C2C(=C1)N=C(S2)[S-].C1=CC=C2C(=C1)N=C(S2)[S-].[Zn+2]"},
      {"ASPIRIN SODIUM SALT", "CC(=O)OC1=CC=CC=C1C(=O)[O-].[Na+]"},
      {"acetic acid sodium salt", "CC(=O)[O-].[Na+]"},
      {"benzoic acid potassium salt", "C1=CC=CC=C1C(=O)[O-].[K+]"},
      {"ethylparaben sodium", "CCOC(=O)C1=CC=C(C=C1)[O-].[Na+]"},
      {"N-Hydroxysulfosuccinimide sodium salt", "ON1C(=O)C(CC1=O)S(=O)(=O)[O-].[Na+]"},
  };
  ExpectStructures(std::begin(salts), std::end(salts));
  const FailCase failures[] = {
      {"sodium ethanol", "has no anion to balance it"},
      {"citric acid sodium salt", "has no anion to balance it"},
      {"silicon cyanide", "beside an uncharged element"},
      {"silicon chloride", "beside an uncharged element"},
      {"polonium dichloride", "beside an uncharged element"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"chloride", "[Cl-]"},
      {"tetramethylammonium", "C[N+](C)(C)C"},
      {"silicon tetrachloride", "[Si](Cl)(Cl)(Cl)Cl"},
      {"silicon tetracyanide", "[Si](C#N)(C#N)(C#N)C#N"},
      {"calcium chloride", "[Cl-].[Ca+2].[Cl-]"},
      {"zinc acetate", "C(C)(=O)[O-].[Zn+2].C(C)(=O)[O-]"},
      {"copper(II) sulfate pentahydrate", "S(=O)(=O)([O-])[O-].[Cu+2].O.O.O.O.O"},
      {"sodium acetate trihydrate", "CC(=O)[O-].[Na+].O.O.O"},
      {"(trimethylammonio)acetate", "C[N+](CC(=O)[O-])(C)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The halide words after an oxo or imido group fill all its free valences,
// as after sulfonyl; a count that does not fill them fails.
TEST(WordSenses, HalidesFillImidoylAndPhosphorylGroups) {
  const NameCase cases[] = {
      {"sulfonimidoyl fluoride", "S(=O)(=N)(F)F"},
      {"sulfonimidoyl difluoride", "S(=O)(=N)(F)F"},
      {"sulfonimidoyl dichloride", "S(=O)(=N)(Cl)Cl"},
      {"sulfinimidoyl fluoride", "S(=N)(F)F"},
      {"sulfonodiimidoyl chloride", "S(=N)(=N)(Cl)Cl"},
      {"N-methylsulfonimidoyl fluoride", "CN=S(=O)(F)F"},
      {"methanesulfonimidoyl fluoride", "CS(=O)(=N)F"},
      {"sulfonyl fluoride", "S(=O)(=O)(F)F"},
      {"phosphoryl trichloride", "P(=O)(Cl)(Cl)Cl"},
      {"phenylphosphoryl dichloride", "C1(=CC=CC=C1)P(=O)(Cl)Cl"},
      {"phenylphosphoryl chloride", "C1(=CC=CC=C1)P(=O)(Cl)Cl"},
      {"methylphosphoryl difluoride", "CP(=O)(F)F"},
      {"diphenylphosphoryl chloride", "C1(=CC=CC=C1)P(=O)(C1=CC=CC=C1)Cl"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"phosphoryl dichloride", "does not fill the 3 free valences"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A halo prefix of an oxoanion word replaces an oxido oxygen: the halogen
// sits on the central atom (ClSO3-), in the anion, its esters and salts.
TEST(WordSenses, HaloOxoanionsCarryTheHalogenOnTheCentre) {
  const NameCase cases[] = {
      {"methyl chlorosulfate", "S(=O)(=O)(OC)Cl"},
      {"chlorosulfate", "S(=O)(=O)([O-])Cl"},
      {"sodium chlorosulfate", "S(=O)(=O)([O-])Cl.[Na+]"},
      {"fluorosulfate", "S(=O)(=O)([O-])F"},
      {"ethyl fluorosulfate", "S(=O)(=O)(OCC)F"},
      {"bromosulfate", "S(=O)(=O)([O-])Br"},
      {"chlorosulfite", "S(=O)([O-])Cl"},
      {"fluorophosphate", "P(=O)([O-])([O-])F"},
      {"difluorophosphate", "P(=O)([O-])(F)F"},
      {"dimethyl chlorophosphate", "P(=O)(OC)(OC)Cl"},
      {"chlorosulfuric acid", "S(O)(=O)(=O)Cl"},
      {"chlorosulfonic acid", "ClS(=O)(=O)O"},
      {"ethyl chloroformate", "ClC(=O)OCC"},
      {"methyl sulfate", "S(=O)(=O)(OC)[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Arsenous acid is As(OH)3, as arsorous acid, phosphorous acid and OPSIN
// read it; its esters take the written count.
TEST(WordSenses, ArsenousAcidIsTrihydroxy) {
  const NameCase cases[] = {
      {"arsenous acid", "[As](O)(O)O"},
      {"arsenous acid trimethyl ester", "CO[As](OC)OC"},
      {"arsenous acid methyl ester", "CO[As](O)O"},
      {"arsorous acid", "[As](O)(O)O"},
      {"phosphorous acid", "P(O)(O)O"},
      {"nitrous acid", "N(=O)O"},
      {"stiborous acid", "[Sb](O)(O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Phospho is the phosphono group; on a carbon that bears a hydroxy group it
// goes to that oxygen (the phosphate ester of biochemical names). On a
// hydrocarbon it stays the -PO2 group (phosphobenzene, as in OPSIN's
// corpus). Worked by hand: 2,3-bisphosphoglyceric acid; 4-phosphobenzoic
// acid is OPSIN's 4-phosphonobenzoic acid.
TEST(WordSenses, PhosphoIsPhosphono) {
  const NameCase cases[] = {
      {"phospho", "*P(=O)(O)O"},
      {"2-phosphoglyceric acid", "O=C(O)C(OP(=O)(O)O)CO"},
      {"3-phosphoglyceric acid", "OC(=O)C(O)COP(=O)(O)O"},
      {"2,3-bisphosphoglyceric acid", "OC(=O)C(OP(=O)(O)O)COP(=O)(O)O"},
      {"3-hydroxy-3-methyl-6-phosphohexanoic acid", "CC(CCCP(=O)(O)O)(CC(=O)O)O"},
      {"N-phosphoglycine", "P(=O)(O)(O)NCC(=O)O"},
      {"4-phosphobenzoic acid", "P(=O)(O)(O)C1=CC=C(C(=O)O)C=C1"},
      {"phosphoserine", "P(=O)(O)(O)OC[C@H](N)C(=O)O"},
      {"phosphobenzene", "P(=O)(=O)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// A halogen before "oxime" of an aldehyde takes the aldehyde hydrogen: the
// hydroximoyl halide. Other groups stay on the oxime oxygen.
TEST(WordSenses, HaloOximesAreHydroximoylHalides) {
  const NameCase cases[] = {
      {"2-Hydroxy-5-methoxy-benzaldehyde chlorooxime", "OC1=C(C(Cl)=NO)C=C(C=C1)OC"},
      {"benzaldehyde chlorooxime", "C(C1=CC=CC=C1)(Cl)=NO"},
      {"benzaldehyde bromooxime", "C(C1=CC=CC=C1)(Br)=NO"},
      {"benzaldehyde oxime", "C(C1=CC=CC=C1)=NO"},
      {"benzaldehyde O-methyloxime", "C(C1=CC=CC=C1)=NOC"},
      {"acetone oxime", "CC(=NO)C"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Peroxycarbonic acid is carbonoperoxoic acid; its prefixes go to the
// peroxy end (by hand; the reference of wrong_readings.tsv). Diazo on amino
// would make an azide: diazoamino is a link between two groups, and alone
// or on one group it fails.
TEST(WordSenses, PeroxycarbonicAcidAndDiazoamino) {
  const NameCase cases[] = {
      {"peroxycarbonic acid", "C(O)(=O)OO"},
      {"nitrosoperoxycarbonic acid", "C(=O)(O)OON=O"},
      {"nitrosocarbonoperoxoic acid", "C(=O)(O)OON=O"},
      {"diazoaminobenzene", "N(N=NC1=CC=CC=C1)C1=CC=CC=C1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"diazoamino", "diazoamino is the link"},
      {"4-diazoaminobenzoic acid", "diazoamino is the link"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
