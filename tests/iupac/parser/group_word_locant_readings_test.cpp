// A locant before a group word that no parent follows: the group named
// alone, or the group word of a functional class name or ester. o-, m- and
// p- name places of a benzene ring and fail before a group that ends on no
// ring ("p-hexyl", "o-propyl acetate"); a number before a plain alkyl names
// its attachment carbon ("2-hexyl chloride" is 2-chlorohexane). Two
// unlocated carbon groups before anilino leave the ring place of the one
// its NH cannot take open; one before an o-, m- or p-toluidino group is its
// NH's. Expected structures are OPSIN's or drawn by hand.
#include <gtest/gtest.h>

#include "parser_test_util.h"

namespace {

using XqTest::ExpectFailures;
using XqTest::ExpectStructures;
using XqTest::FailCase;
using XqTest::NameCase;

constexpr const char* kNoRing = "o-, m- and p- name places of a benzene ring";
constexpr const char* kAnilino = "Unlocated carbon groups on an arylamino group";

TEST(GroupWordLocantReadings, OrthoMetaParaBeforeGroupOnNoRingFails) {
  const FailCase failures[] = {
      // Alone.
      {"parahexyl", kNoRing},
      {"p-hexyl", kNoRing},
      {"o-propyl", kNoRing},
      {"m-butyl", kNoRing},
      {"p-tert-butyl", kNoRing},
      {"p-chloro", kNoRing},
      // Before a class word or the anion of an ester.
      {"o-propyl acetate", kNoRing},
      {"ortho-propyl acetate", kNoRing},
      {"o-propyl chloride", kNoRing},
      {"m-butyl chloride", kNoRing},
      {"bis(p-hexyl) ether", kNoRing},
      // After a multiplier.
      {"di-p-hexyl ether", kNoRing},
      {"di-o-propyl ether", kNoRing},
      {"di-m-butyl ketone", kNoRing},
      {"tri-p-hexylamine", kNoRing},
      // Already failing, with another message.
      {"p-hexyl acetate", "names no position"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

TEST(GroupWordLocantReadings, OrthoMetaParaOnRingsAndElementLocantsKeepTheirReadings) {
  const NameCase cases[] = {
      {"p-hexylphenol", "CCCCCCc1ccc(O)cc1"},
      {"p-tolyl acetate", "CC(=O)Oc1ccc(C)cc1"},
      {"bis(p-tolyl) ether", "Cc1ccc(Oc2ccc(C)cc2)cc1"},
      {"di-p-tolyl ether", "Cc1ccc(Oc2ccc(C)cc2)cc1"},
      {"N-(p-tolyl)acetamide", "CC(=O)Nc1ccc(C)cc1"},
      {"p-tolyl", "*c1ccc(C)cc1"},
      // A capital O is the oxygen's locant.
      {"O-propyl acetate", "CCCOC(C)=O"},
      // Before a parent word the letter is the parent ring's (a public
      // label of acedoben).
      {"Para acetamido benzoic acid", "CC(=O)Nc1ccc(cc1)C(=O)O"},
      {"p-acetamido benzoic acid", "CC(=O)Nc1ccc(cc1)C(=O)O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupWordLocantReadings, NumberBeforeAlkylNamesItsAttachmentCarbon) {
  const NameCase cases[] = {
      {"2-hexyl chloride", "CCCCC(C)Cl"},
      {"2-hexyl bromide", "CCCCC(C)Br"},
      {"2-butyl chloride", "CCC(C)Cl"},
      {"2-hexyl alcohol", "CCCCC(C)O"},
      {"2-propyl alcohol", "CC(C)O"},
      {"2-hexyl hydrogen sulfate", "CCCCC(C)OS(=O)(=O)O"},
      {"2-hexyl acetate", "CCCCC(C)OC(C)=O"},
      {"acetic acid 2-hexyl ester", "CCCCC(C)OC(C)=O"},
      {"3-pentyl acetate", "CCC(CC)OC(C)=O"},
      {"1-hexyl acetate", "CCCCCCOC(C)=O"},
      // Alone.
      {"2-hexyl", "CCCCC(C)*"},
      {"2-propyl", "CC(C)*"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      {"2-methyl", "names no attachment carbon"},
      {"2-ethyl", "names no attachment carbon"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// The same before the other class words whose parent has no numbered
// place (ether, ketone, sulfide, peroxide ...), for the first group word,
// before methyl, ethyl or vinyl, and for the second, and run together with
// amine or ammonium. Before a longer chain or a ring the number may be a
// place on that group: the name stays unread.
TEST(GroupWordLocantReadings, NumberBeforeAlkylOfOtherClassWordsNamesItsAttachmentCarbon) {
  const NameCase cases[] = {
      {"2-hexyl methyl ether", "CCCCC(C)OC"},
      {"2-butyl ethyl ether", "CCC(C)OCC"},
      {"3-pentyl methyl ether", "CCC(CC)OC"},
      {"2-hexyl vinyl ether", "CCCCC(C)OC=C"},
      {"2-propyl ether", "CC(C)OC(C)C"},
      {"methyl 2-hexyl ketone", "CCCCC(C)C(C)=O"},
      {"2-butyl methyl ketone", "CCC(C)C(C)=O"},
      {"ethyl 2-propyl ketone", "CCC(=O)C(C)C"},
      {"4-heptyl methyl ketone", "CCCC(CCC)C(C)=O"},
      {"2-hexyl methyl sulfide", "CCCCC(C)SC"},
      {"2-butyl sulfide", "CCC(C)SC(C)CC"},
      {"2-propyl sulfoxide", "CC(C)S(=O)C(C)C"},
      {"2-butyl methyl sulfone", "CCC(C)S(C)(=O)=O"},
      {"2-butyl mercaptan", "CCC(C)S"},
      {"2-butyl azide", "CCC(C)N=[N+]=[N-]"},
      {"2-butyl nitrite", "CCC(C)ON=O"},
      // The number was dropped or read as a place of the O-O or S-S link.
      {"2-propyl peroxide", "CC(C)OOC(C)C"},
      {"2-butyl methyl peroxide", "CCC(C)OOC"},
      {"2-butyl disulfide", "CCC(C)SSC(C)CC"},
      {"2-butyl methyl disulfide", "CCC(C)SSC"},
      // Run together with amine or ammonium.
      {"2-hexylamine", "CCCCC(C)N"},
      {"2-butylamine", "CCC(C)N"},
      {"3-pentylamine", "CCC(CC)N"},
      {"1-hexylamine", "CCCCCCN"},
      {"N-methyl-2-butylamine", "CCC(C)NC"},
      {"1-methoxy-2-propylamine", "COCC(C)N"},
      {"2-butylamine hydrochloride", "CCC(C)N.Cl"},
      {"2-butylammonium chloride", "CCC(C)[NH3+].[Cl-]"},
      {"2-hexylammonium bromide", "CCCCC(C)[NH3+].[Br-]"},
      // Readings that stand.
      {"sec-butyl methyl ether", "CCC(C)OC"},
      {"di-2-butyl ether", "CCC(C)OC(C)CC"},
      {"1-hexyl methyl ketone", "CCCCCCC(C)=O"},
      {"2-pentanol", "CCCC(C)O"},
      {"1-phenyl-2-propylamine", "CC(N)Cc1ccccc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // The number may be a place of the group after it.
      {"2-propyl pentyl ether", "may be that group's or the parent's"},
      {"2-butyl phenyl ether", "may be that group's or the parent's"},
      // No attachment carbon of the group.
      {"2-ethylamine", "names no attachment carbon of the group, and the parent"},
      {"2-methylamine", "names no attachment carbon of the group, and the parent"},
      {"2-ethylammonium chloride", "names no attachment carbon of the group, and the parent"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

// A located prefix word split by a blank from an unlocated group word before
// an ester's anion or a class word: names in use mean the group's prefix
// ("2-methyl propyl acetate", isobutyl acetate) or the acid's ("4-hydroxy-3-
// methoxy methyl benzoate", methyl vanillate); the number went to the acid
// ("2-ethyl hexyl salicylate" gave hexyl 2-ethoxybenzoate, "2-methyl propyl
// acetate" propyl propanoate). A located prefix right before the anion word
// stays the acid's, and locants on both group words name the acid groups.
// Expected structures are OPSIN's (it fails the split names too).
TEST(GroupWordLocantReadings, LocatedPrefixWordApartFromItsGroupFails) {
  const char* const kApart =
      "A located prefix written apart from the group word after it may be that group's or the "
      "parent's";
  const FailCase failures[] = {
      {"2-ethyl hexyl acrylate", kApart},          {"2-ethyl hexyl salicylate", kApart},
      {"2-ethyl hexyl benzoate", kApart},          {"2-methyl propyl acetate", kApart},
      {"2-methyl propyl propionate", kApart},      {"2-methyl butyl acetate", kApart},
      {"2-methyl butyl 2-methylbutyrate", kApart}, {"2-butyl ethyl acetate", kApart},
      {"2-methoxy ethyl acetate", kApart},         {"2-chloro ethyl acetate", kApart},
      {"2-methyl propyl peroxide", kApart},        {"2-butyl phenyl ether", kApart},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"ethyl 2-hydroxy propanoate", "CCOC(=O)C(C)O"},
      {"methyl 2-methyl propanoate", "COC(=O)C(C)C"},
      {"2-ethylhexyl 2-methyl propanoate", "CCCCC(CC)COC(=O)C(C)C"},
      {"1-ethyl 4-methyl butanedioate", "CCOC(=O)CCC(=O)OC"},
      {"1-methyl 2-hydroxybutanedioate", "COC(=O)C(O)CC(=O)[O-]"},
      {"2-methyl-propyl acetate", "CC(C)COC(C)=O"},
      {"2-ethylhexyl acrylate", "CCCCC(CC)COC(=O)C=C"},
      {"hexyl 2-ethylacrylate", "CCCCCCOC(=O)C(=C)CC"},
      {"2-hexyl acetate", "CCCCC(C)OC(C)=O"},
      {"2-hexyl hydrogen sulfate", "CCCCC(C)OS(=O)(=O)O"},
      // "1-" before a group word names its own first carbon.
      {"1-hexyl methyl ketone", "CCCCCCC(C)=O"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

TEST(GroupWordLocantReadings, TwoUnlocatedCarbonGroupsOnAnilinoFail) {
  const FailCase failures[] = {
      {"dimethylanilino", kAnilino},
      {"dimethylanilinoethanol", kAnilino},
      {"2-(dimethylanilino)ethanol", kAnilino},
      {"diethylanilino", kAnilino},
      {"ethylmethylanilino", kAnilino},
      {"4-(dimethylanilino)benzoic acid", kAnilino},
      // Anilino's N takes one group only.
      {"N,N-dimethylanilino", "four bonds"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
  const NameCase cases[] = {
      {"methylanilino", "CN(*)c1ccccc1"},
      {"2-(methylanilino)ethanol", "CN(CCO)c1ccccc1"},
      {"2-(N-methylanilino)ethanol", "CN(CCO)c1ccccc1"},
      {"N,4-dimethylanilino", "CN(*)c1ccc(C)cc1"},
      {"2-(N,4-dimethylanilino)ethanol", "CN(CCO)c1ccc(C)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
}

// One unlocated carbon group before an o-, m- or p-toluidino, anisidino or
// phenetidino group is its NH's, as before anilino; before a parent
// unbracketed the alkyl word stays the ester's.
TEST(GroupWordLocantReadings, UnlocatedCarbonGroupBeforeLetteredArylaminoTakesItsNH) {
  const NameCase cases[] = {
      {"methyl-p-toluidino", "CN(*)c1ccc(C)cc1"},
      {"2-(methyl-p-toluidino)ethanol", "Cc1ccc(N(C)CCO)cc1"},
      {"2-(N-methyl-p-toluidino)ethanol", "Cc1ccc(N(C)CCO)cc1"},
      {"2-(methyl p-toluidino)ethanol", "Cc1ccc(N(C)CCO)cc1"},
      {"(methyl-p-toluidino)acetic acid", "Cc1ccc(N(C)CC(=O)O)cc1"},
      {"2-(ethyl-m-toluidino)ethanol", "CCN(CCO)c1cccc(C)c1"},
      {"2-(methyl-o-anisidino)ethanol", "COc1ccccc1N(C)CCO"},
      {"2-(methyl-p-phenetidino)ethanol", "CCOc1ccc(N(C)CCO)cc1"},
      {"2-(benzyl-p-toluidino)ethanol", "Cc1ccc(N(CCO)Cc2ccccc2)cc1"},
      // CAS inverted, ester, salt, multiplied.
      {"Ethanol, 2-(methyl-p-toluidino)-", "Cc1ccc(N(C)CCO)cc1"},
      {"Propanenitrile, 3-(ethyl-m-toluidino)-", "CCN(CCC#N)c1cccc(C)c1"},
      {"methyl (methyl-p-toluidino)acetate", "COC(=O)CN(C)c1ccc(C)cc1"},
      {"sodium (methyl-p-toluidino)acetate", "Cc1ccc(N(C)CC(=O)[O-])cc1.[Na+]"},
      {"bis(methyl-p-toluidino)methane", "Cc1ccc(N(C)CN(C)c2ccc(C)cc2)cc1"},
      // The alkyl word of an ester.
      {"methyl p-toluidinoacetate", "COC(=O)CNc1ccc(C)cc1"},
      // Toluidino without a letter keeps its reading.
      {"2-(methyltoluidino)ethanol", "Cc1ccc(N(C)CCO)cc1"},
  };
  ExpectStructures(std::begin(cases), std::end(cases));
  const FailCase failures[] = {
      // The NH takes one group only.
      {"2-(ethylmethyl-p-toluidino)ethanol", kAnilino},
      {"2-(dimethyl-p-toluidino)ethanol", "Unlocated copies of one group on a ring"},
      // A one-word ester or a ring methyl: not named.
      {"methyl-p-toluidinoacetate", "the hyphen splits a compound group"},
      {"2-(methyl-2,4-xylidino)ethanol", "The xylidines and xylenols are read only"},
  };
  ExpectFailures(std::begin(failures), std::end(failures));
}

}  // namespace
