// Esters and salts named by an alcohol or a group and an acid word, in the
// contexts the drug and catalogue lists write them: phosphate words after a
// nucleoside, the hydrocinnamyl group, p-anisyl before a parent, one group
// before a silicate or borate, and one group before the anion of a
// dicarboxylic acid whose acid groups differ. Expected structures are
// OPSIN's unless a comment says they were worked out by hand; names that do
// not say which molecule they mean must fail with a message.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

// A counted phosphate word after a nucleoside names its ester, never the
// nucleoside beside phosphoric acid. The trivial name gives no place for
// the 5'-ester among its unlike hydroxy groups, and the condensed acids'
// esters (diphosphate, triphosphate) are not read: both fail.
TEST(AlcoholAcidWordContextReadings, NucleosidePhosphateWordsFail) {
  const char* place = "Which hydroxy groups carry the ester or ether is ambiguous";
  const char* counted = "Counted phosphate words after a compound with a basic ring nitrogen";
  const FailCase failures[] = {
      {"cytidine monophosphate", place},
      {"CYTIDINE MONOPHOSPHATE", place},
      {"cytidine monophosphate disodium salt", place},
      {"disodium cytidine monophosphate", place},
      {"cytarabine monophosphate", place},
      {"fludarabine monophosphate", place},
      {"pyridoxine monophosphate", place},
      {"pyridoxal monophosphate", place},
      {"cytidine diphosphate", counted},
      {"cytidine triphosphate", counted},
      {"cytarabine triphosphate", counted},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  // An amine's phosphate salt and the monophosphates of alcohols without a
  // basic nitrogen: as before (the salt by hand, the esters OPSIN).
  const NameCase cases[] = {
      {"chloroquine diphosphate", "CCN(CC)CCCC(C)Nc1ccnc2cc(Cl)ccc12.OP(=O)(O)O.OP(=O)(O)O"},
      {"phenol monophosphate", "OP(=O)(O)Oc1ccccc1"},
      {"resorcinol monophosphate", "Oc1cccc(OP(=O)(O)O)c1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// Hydrocinnamyl is 3-phenylpropyl, the saturated cinnamyl, in every context;
// hydrocinnamoyl is the acyl group. "dihydrocinnamyl" may be two groups or
// the cinnamyl group with two hydrogens added: it fails.
TEST(AlcoholAcidWordContextReadings, HydrocinnamylIsThePhenylpropylGroup) {
  const NameCase cases[] = {
      {"hydrocinnamylamine", "NCCCc1ccccc1"},
      {"N-methylhydrocinnamylamine", "CNCCCc1ccccc1"},
      {"N,N-dimethylhydrocinnamylamine", "CN(C)CCCc1ccccc1"},
      {"4-chlorohydrocinnamylamine", "NCCCc1ccc(Cl)cc1"},
      {"hydrocinnamylamine hydrochloride", "NCCCc1ccccc1.Cl"},
      {"hydrocinnamyl alcohol", "OCCCc1ccccc1"},
      {"hydrocinnamyl chloride", "ClCCCc1ccccc1"},
      {"hydrocinnamyl bromide", "BrCCCc1ccccc1"},
      {"hydrocinnamyl acetate", "CC(=O)OCCCc1ccccc1"},
      {"hydrocinnamyl ether", "C(CCc1ccccc1)OCCCc1ccccc1"},
      {"hydrocinnamylbenzene", "c1ccccc1CCCc1ccccc1"},
      {"hydrocinnamylhydrazine", "NNCCCc1ccccc1"},
      {"bis(hydrocinnamyl)amine", "C(CCc1ccccc1)NCCCc1ccccc1"},
      {"tri(hydrocinnamyl)amine", "C(CCc1ccccc1)N(CCCc1ccccc1)CCCc1ccccc1"},
      // The acid, its acyl group and its amide: as before.
      {"hydrocinnamic acid", "OC(=O)CCc1ccccc1"},
      {"hydrocinnamoyl chloride", "ClC(=O)CCc1ccccc1"},
      {"hydrocinnamamide", "NC(=O)CCc1ccccc1"},
      {"cinnamyl alcohol", "OCC=Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const char* message = "\"dihydrocinnamyl\" names two hydrocinnamyl groups";
  const FailCase failures[] = {
      {"dihydrocinnamyl alcohol", message},
      {"dihydrocinnamylamine", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// p-Anisyl joined to the parent it substitutes is 4-methoxyphenyl, as
// p-tolyl is 4-methylphenyl (by hand: OPSIN reads 4-methoxybenzyl); before
// a class word or an ester's anion, and alone before "amine", it stays
// 4-methoxybenzyl (OPSIN).
TEST(AlcoholAcidWordContextReadings, AnisylBeforeAParentIsMethoxyphenyl) {
  const NameCase cases[] = {
      {"tri-p-anisylphosphine", "COc1ccc(cc1)P(c1ccc(OC)cc1)c1ccc(OC)cc1"},
      {"tri-o-anisylphosphine", "COc1ccccc1P(c1ccccc1OC)c1ccccc1OC"},
      {"tri-m-anisylphosphine", "COc1cccc(c1)P(c1cccc(OC)c1)c1cccc(OC)c1"},
      {"tris(p-anisyl)phosphine", "COc1ccc(cc1)P(c1ccc(OC)cc1)c1ccc(OC)cc1"},
      {"di-p-anisylamine", "COc1ccc(Nc2ccc(OC)cc2)cc1"},
      {"2-p-anisyl-1,3-indandione", "COc1ccc(cc1)C1C(=O)c2ccccc2C1=O"},
      {"2-(p-anisyl)indane-1,3-dione", "COc1ccc(cc1)C1C(=O)c2ccccc2C1=O"},
      {"p-anisylboronic acid", "COc1ccc(cc1)B(O)O"},
      {"p-anisylmagnesium bromide", "COc1ccc(cc1)[Mg]Br"},
      // 4-Methoxybenzyl, as before.
      {"p-anisyl alcohol", "COc1ccc(CO)cc1"},
      {"p-anisyl chloride", "COc1ccc(CCl)cc1"},
      {"p-anisyl acetate", "COc1ccc(COC(C)=O)cc1"},
      {"p-anisylamine", "COc1ccc(CN)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One group before a silicate or borate without a cation names
// no anion one meets alone; by usage it is the full ester, whose count the
// name leaves out: it fails. The anions of one charge, the phosphate
// monoesters and the counted esters keep their readings (OPSIN; the
// "mono" silicate by hand).
TEST(AlcoholAcidWordContextReadings, OneGroupBeforeASilicateOrBorateFails) {
  const char* message = "One group before the anion of an acid with several acid groups";
  const FailCase failures[] = {
      {"ethyl silicate", message}, {"ethyl orthosilicate", message}, {"methyl silicate", message},
      {"ethyl borate", message},   {"methyl borate", message},       {"phenyl borate", message},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"ethyl phosphite", "CCOP([O-])[O-]"},
      {"methyl sulfate", "COS(=O)(=O)[O-]"},
      {"ethyl carbonate", "CCOC(=O)[O-]"},
      {"phenyl phosphate", "[O-]P(=O)([O-])Oc1ccccc1"},
      {"tetraethyl orthosilicate", "CCO[Si](OCC)(OCC)OCC"},
      {"tetraethyl silicate", "CCO[Si](OCC)(OCC)OCC"},
      {"triethyl borate", "CCOB(OCC)OCC"},
      {"monoethyl silicate", "CCO[Si](O)(O)O"},
      {"sodium ethyl sulfate", "[Na+].CCOS(=O)(=O)[O-]"},
      {"disodium ethyl phosphate", "[Na+].[Na+].CCOP(=O)([O-])[O-]"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// The half ester of a dicarboxylic acid whose acid groups differ, named
// with "mono" or "hydrogen" and no locant, does not say which acid group
// carries the group: it fails. A locant names it, and the half esters of
// acids with alike acid groups read as before (by hand: OPSIN leaves the
// "mono" esters as anions).
TEST(AlcoholAcidWordContextReadings, HalfEsterOfUnlikeAcidGroupsFails) {
  const char* message = "One group before the anion of a dicarboxylic acid whose acid groups";
  const FailCase failures[] = {
      {"monomethyl itaconate", message},
      {"monobenzyl itaconate", message},
      {"methyl hydrogen itaconate", message},
      {"monoethyl malate", message},
      {"monomethyl citraconate", message},
      {"monomethyl mesaconate", message},
      {"monoethyl 2-methylsuccinate", message},
      {"monomethyl 2-methylglutarate", message},
      {"monomethyl homophthalate", message},
      // Without "mono" or "hydrogen": the refusal it had.
      {"methyl itaconate", "An ester of a dicarboxylic acid with fewer groups"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"4-methyl hydrogen itaconate", "COC(=O)CC(=C)C(=O)O"},
      {"dimethyl itaconate", "COC(=O)CC(=C)C(=O)OC"},
      {"monomethyl succinate", "COC(=O)CCC(=O)O"},
      {"monomethyl phthalate", "COC(=O)c1ccccc1C(=O)O"},
      {"monomethyl isophthalate", "COC(=O)c1cccc(c1)C(=O)O"},
      {"monomethyl terephthalate", "COC(=O)c1ccc(cc1)C(=O)O"},
      {"monomethyl methylmalonate", "COC(=O)C(C)C(=O)O"},
      {"monomethyl 3-methylglutarate", "COC(=O)CC(C)CC(=O)O"},
      {"monomethyl fumarate", "COC(=O)/C=C/C(=O)O"},
      {"monoethyl oxalate", "CCOC(=O)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

}  // namespace
