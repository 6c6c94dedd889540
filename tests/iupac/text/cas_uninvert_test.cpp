// CAS index-style names in uninverted order.
#include <gtest/gtest.h>

#include <string>

#include "exact_buffer.h"
#include "xqiupac/xqcasuninvert.h"

namespace {

using XqIUPAC::UninvertCasName;

struct UninvertCase {
  const char* line;
  const char* expected;
};

TEST(UninvertCasName, InvertedNames) {
  const UninvertCase cases[] = {
      {"Benzoic acid, 4-chloro-", "4-chloro-Benzoic acid"},
      {"Acetic acid, 2,2,2-trifluoro-, ethyl ester", "2,2,2-trifluoro-Acetic acid ethyl ester"},
      {"Ethanol, 2-amino-, hydrochloride", "2-amino-Ethanol hydrochloride"},
      {"Benzene, 1-chloro-, 2-nitro-", "1-chloro-2-nitro-Benzene"},
      {"Benzoic acid, 4-nitro-, methyl ester; Ethanol",
       "4-nitro-Benzoic acid methyl ester; Ethanol"},
      {"Ethanol, 2-amino-;Benzene, chloro-", "2-amino-Ethanol; chloro-Benzene"},
      {"Acetic acid, sodium salt, trihydrate", "Acetic acid sodium salt trihydrate"},
      {", 2-amino-", "2-amino-"},
      {"Benzene , 1-chloro-", "1-chloro-Benzene "},
      {"Ethane, , 1-chloro-", "1-chloro-Ethane"},
      {"Ethane,   1-chloro-", "1-chloro-Ethane"},
      {"  Benzene, 1-chloro-", "1-chloro-  Benzene"},
      {"Benzene, chloro-methyl", "Benzene chloro-methyl"},
      {"Benzene, 1-chloro-, ", "1-chloro-Benzene"},
      // A prefix that opens the heading's bracket: it closes after the heading.
      {"Benzenamine, 4,4'-methylenebis[2-chloro-", "4,4'-methylenebis[2-chloro-Benzenamine]"},
      {"Benzoic acid, 4,4'-oxybis[2-chloro-, dimethyl ester",
       "4,4'-oxybis[2-chloro-Benzoic acid] dimethyl ester"},
      {"Phenol, 4,4'-thiobis[2-(1,1-dimethylethyl)-5-methyl-",
       "4,4'-thiobis[2-(1,1-dimethylethyl)-5-methyl-Phenol]"},
      {"Benzoic acid, 4-[(4-methylphenyl)amino]-", "4-[(4-methylphenyl)amino]-Benzoic acid"},
      // A located chalcogen replacement is written on the heading.
      {"Uracil, 2-thio-", "2-thioUracil"},
      {"Uracil, 6-methyl-2,4-dithio-", "6-methyl-2,4-dithioUracil"},
      {"Uracil, 2-seleno-, sodium salt", "2-selenoUracil sodium salt"},
      // Unlocated or bracketed, or before a locant of the heading, it keeps
      // its hyphen.
      {"Urea, thio-", "thio-Urea"},
      {"Acetic acid, 2-(methylthio)-", "2-(methylthio)-Acetic acid"},
      {"Benzoic acid, 4-methylthio-", "4-methylthio-Benzoic acid"},
      {"1H-Purine, 6-thio-", "6-thio-1H-Purine"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninvertCasName(c.line), c.expected) << c.line;
}

// A class-word heading names the compound by the groups written after it:
// those go before the word; later trailing words and prefixes keep their
// places.
TEST(UninvertCasName, GroupsOfClassWordHeadingsGoBeforeIt) {
  const UninvertCase cases[] = {
      {"Disulfide, diphenyl", "diphenyl Disulfide"},
      {"Sulfoxide, 3-chloropropyl octyl", "3-chloropropyl octyl Sulfoxide"},
      {"Peroxide, bis(1,1-dimethylethyl)", "bis(1,1-dimethylethyl) Peroxide"},
      {"KETONE, METHYL PHENYL", "METHYL PHENYL KETONE"},
      {"Ether, bis(2-chloroethyl), hydrochloride", "bis(2-chloroethyl) Ether hydrochloride"},
      {"Disulfide, dimethyl; Ethanol", "dimethyl Disulfide; Ethanol"},
      // Not a class word, or with a prefix: the usual order.
      {"Benzene, chloro-methyl", "Benzene chloro-methyl"},
      {"Ethers, diethyl", "Ethers diethyl"},
      {"Ketone, 4-chloro-, methyl phenyl", "4-chloro-Ketone methyl phenyl"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninvertCasName(c.line), c.expected) << c.line;
}

TEST(UninvertCasName, ComponentListsWithoutInversion) {
  const UninvertCase cases[] = {
      {"sodium chloride;water", "sodium chloride; water"},
      {"sodium chloride;   water", "sodium chloride; water"},
      {"sodium chloride;", "sodium chloride; "},
      {";", "; "},
      {"a;b;c", "a; b; c"},
  };
  for (const auto& c : cases) EXPECT_EQ(UninvertCasName(c.line), c.expected) << c.line;
}

TEST(UninvertCasName, OrdinaryNamesGiveEmptyText) {
  for (const char* line : {"Ethanol", "Benzene,1-chloro-", "1,2-dichloroethane", "", "a ,b",
                           "2-methylpropan-2-ol"}) {
    EXPECT_EQ(UninvertCasName(line), "") << line;
  }
}

// Reading stops at the terminating zero: with the zero followed by more text,
// by a page that cannot be read, or by the end of a heap block, the result is
// that of the line alone.
TEST(UninvertCasName, NoReadPastTheEnd) {
  struct Case {
    const char* line;
    const char* uninverted;
  };
  const Case cases[] = {{",", ""},       {"a,", ""},       {"a, ", "a"},
                        {"a;", "a; "},   {"a; ", "a; "},   {"a, b-;", "b-a; "}};
  for (const Case& c : cases) {
    // Text after the zero that would change the result if it were read.
    const std::string followed = std::string(c.line) + '\0' + " x-, y; z";
    EXPECT_EQ(UninvertCasName(followed.c_str()), c.uninverted) << '"' << c.line << '"';
    XqTest::GuardedText guarded(c.line);
    EXPECT_EQ(UninvertCasName(guarded.get()), c.uninverted) << '"' << c.line << '"';
    XqTest::ExactBuffer buffer(c.line);
    EXPECT_EQ(UninvertCasName(buffer.get()), c.uninverted) << '"' << c.line << '"';
  }
}

}  // namespace
