// Names in eighteen languages through the whole program: each converts to
// the structure of its English name, compared as canonical isomeric SMILES.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "nomcraft_run.h"
#include "records.h"

using namespace NomcraftTest;

namespace {

// A pair says that both names give the same molecule, not that one is a literal translation of the
// other: Danish "blåsyre" stands beside "hydrogen cyanide". Neither name may hold a line end,
// since ConvertToSmiles writes one name a line.
struct NamePair {
  const char* name;     // as a speaker of the language writes it (UTF-8)
  const char* english;  // the English name of the same compound
};

// One block of the table, converted in a single run of the command. The keyword goes to
// "-language" as it stands, so a wrong one affects the whole block and not just one pair.
struct LanguageNames {
  const char* language;  // the keyword of -language
  std::vector<NamePair> names;
};

// The table is built on the first call and lives until the program ends, so callers may keep
// references into it. The order of blocks and of pairs has no meaning, and repeats do no harm:
// Portuguese lists both "hexano" and "exano" for hexane. A pair with the same spelling on both
// sides, such as "propan-2-ol", still checks that the name is read correctly under that language's
// keyword.
const std::vector<LanguageNames>& Names() {
  static const std::vector<LanguageNames> names = {
      {"spanish",
       {
           {"ácido acético", "acetic acid"},
           {"ácido sulfúrico", "sulfuric acid"},
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"cloruro de sodio", "sodium chloride"},
           {"benceno", "benzene"},
           {"tolueno", "toluene"},
           {"fenol", "phenol"},
           {"acetona", "acetone"},
           {"ácido fórmico", "formic acid"},
           {"propan-2-ol", "propan-2-ol"},
           {"ácido benzoico", "benzoic acid"},
           {"ácido 2-clorobenzoico", "2-chlorobenzoic acid"},
           {"óxido de calcio", "calcium oxide"},
           {"2-metilpropano", "2-methylpropane"},
           {"ciclohexano", "cyclohexane"},
           {"clorometano", "chloromethane"},
           {"yodometano", "iodomethane"},
           {"hexa-1,3-dieno", "hexa-1,3-diene"},
           {"pent-2-ino", "pent-2-yne"},
           {"but-2-eno-1,4-diol", "but-2-ene-1,4-diol"},
       }},
      {"italian",
       {
           {"acido acetico", "acetic acid"},
           {"etanolo", "ethanol"},
           {"metanolo", "methanol"},
           {"benzene", "benzene"},
           {"toluene", "toluene"},
           {"fenolo", "phenol"},
           {"acetone", "acetone"},
           {"acido formico", "formic acid"},
           {"acido benzoico", "benzoic acid"},
           {"clorometano", "chloromethane"},
           {"esano", "hexane"},
           {"cicloesano", "cyclohexane"},
           {"etossietano", "ethoxyethane"},
           {"propan-2-olo", "propan-2-ol"},
       }},
      {"french",
       {
           {"acide acétique", "acetic acid"},
           {"éthanol", "ethanol"},
           {"méthanol", "methanol"},
           {"benzène", "benzene"},
           {"toluène", "toluene"},
           {"phénol", "phenol"},
           {"acétone", "acetone"},
           {"acide formique", "formic acid"},
           {"acide benzoïque", "benzoic acid"},
           {"urée", "urea"},
       }},
      {"portuguese",
       {
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"benzeno", "benzene"},
           {"hexano", "hexane"},
           {"ciclohexano", "cyclohexane"},
           {"exano", "hexane"},
           {"cicloexano", "cyclohexane"},
           {"etilbenzeno", "ethylbenzene"},
           {"etano", "ethane"},
       }},
      {"german",
       {
           {"Essigsäure", "acetic acid"},
           {"Ethylacetat", "ethyl acetate"},  // the ester written as one word
           {"Schwefelsäure", "sulfuric acid"},
           {"Ethanol", "ethanol"},
           {"Methanol", "methanol"},
           {"Natriumchlorid", "sodium chloride"},
           {"Natriumhydroxid", "sodium hydroxide"},
           {"Benzol", "benzene"},
           {"Toluol", "toluene"},
           {"Phenol", "phenol"},
           {"Aceton", "acetone"},
           {"Ameisensäure", "formic acid"},
           {"2-Chlorpropansäure", "2-chloropropanoic acid"},
           {"Chlorbenzol", "chlorobenzene"},
           {"Ethan-1,2-diamin", "ethane-1,2-diamine"},
           {"Ethin", "ethyne"},
           {"Kohlendioxid", "carbon dioxide"},
           {"Kaliumbromat", "potassium bromate"},
           {"Cyclohexanonoxim", "cyclohexanone oxime"},
       }},
      {"dutch",
       {
           {"azijnzuur", "acetic acid"},
           {"ethanol", "ethanol"},
           {"methanol", "methanol"},
           {"benzeen", "benzene"},
           {"tolueen", "toluene"},
           {"fenol", "phenol"},
           {"aceton", "acetone"},
           {"mierenzuur", "formic acid"},
           {"citroenzuur", "citric acid"},
           {"ethaanzuur", "ethanoic acid"},
           {"chloorethaan", "chloroethane"},
           {"dichloormethaan", "dichloromethane"},
           {"propaan-2-ol", "propan-2-ol"},
       }},
      {"danish",
       {
           {"eddikesyre", "acetic acid"},
           {"ethanol", "ethanol"},
           {"methanol", "methanol"},
           {"benzen", "benzene"},
           {"toluen", "toluene"},
           {"acetone", "acetone"},
           {"myresyre", "formic acid"},
           {"ethansyre", "ethanoic acid"},
           {"blåsyre", "hydrogen cyanide"},
           {"kaliumcyanid", "potassium cyanide"},
           {"chlorbenzen", "chlorobenzene"},
           {"propan-2-ol", "propan-2-ol"},
           {"propanol", "propanol"},
       }},
      {"swedish",
       {
           {"ättiksyra", "acetic acid"},
           {"etylacetat", "ethyl acetate"},  // the ester written as one word
           {"svavelsyra", "sulfuric acid"},
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"natriumklorid", "sodium chloride"},
           {"bensen", "benzene"},
           {"toluen", "toluene"},
           {"fenol", "phenol"},
           {"aceton", "acetone"},
           {"myrsyra", "formic acid"},
           {"etansyra", "ethanoic acid"},
           {"koltetraklorid", "carbon tetrachloride"},
           {"etylbromid", "ethyl bromide"},
           {"cyklohexanon", "cyclohexanone"},
           {"butan-2-on", "butan-2-one"},
       }},
      {"welsh",
       {
           {"asid ethanoig", "ethanoic acid"},
           {"ethanol", "ethanol"},
           {"methanol", "methanol"},
           {"sodiwm clorid", "sodium chloride"},
           {"bensen", "benzene"},
           {"tolwen", "toluene"},
           {"ffenol", "phenol"},
           {"aseton", "acetone"},
           {"dŵr", "water"},
           {"asid 2-amino-3-ffenylpropanoig", "2-amino-3-phenylpropanoic acid"},
           {"anhydrid asid ethanoig", "ethanoic acid anhydride"},
           {"deugloroethan", "dichloroethane"},
       }},
      {"polish",
       {
           {"kwas octowy", "acetic acid"},
           {"kwas siarkowy", "sulfuric acid"},
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"benzen", "benzene"},
           {"toluen", "toluene"},
           {"fenol", "phenol"},
           {"aceton", "acetone"},
           {"kwas mrówkowy", "formic acid"},
           {"kwas benzoesowy", "benzoic acid"},
           {"kwas 2-chloropropanowy", "2-chloropropanoic acid"},
           {"kwas heksanodiowy", "hexanedioic acid"},
           {"propan-2-ol", "propan-2-ol"},
           {"butan-2-on", "butan-2-one"},
           {"cykloheksanon", "cyclohexanone"},
       }},
      {"hungarian",
       {
           {"ecetsav", "acetic acid"},
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"nátrium-klorid", "sodium chloride"},
           {"benzol", "benzene"},
           {"toluol", "toluene"},
           {"fenol", "phenol"},
           {"aceton", "acetone"},
           {"hangyasav", "formic acid"},
           {"etánsav", "ethanoic acid"},
           {"propánsav", "propanoic acid"},
           {"klórbenzol", "chlorobenzene"},
           {"but-2-in", "but-2-yne"},
           {"amin-oxid", "amine oxide"},
       }},
      {"romanian",
       {
           {"benzen", "benzene"},
           {"toluen", "toluene"},
           {"nitrobenzen", "nitrobenzene"},
           {"apă", "water"},
       }},
      {"slovak",
       {
           {"kyselina octová", "acetic acid"},
           {"kyselina sírová", "sulfuric acid"},
           {"etanol", "ethanol"},
           {"metanol", "methanol"},
           {"benzén", "benzene"},
           {"toluén", "toluene"},
           {"fenol", "phenol"},
           {"acetón", "acetone"},
           {"kyselina mravčia", "formic acid"},
           {"kyselina fosforečná", "phosphoric acid"},
           {"propán-2-ol", "propan-2-ol"},
           {"bután-2-ón", "butan-2-one"},
           {"cyklohexanón", "cyclohexanone"},
           {"2-metylpropán", "2-methylpropane"},
           {"etylén", "ethylene"},
           {"pyridín", "pyridine"},
       }},
      {"irish",
       {
           {"aigéad aiceatach", "acetic acid"},
           {"aigéad sulfarach", "sulfuric acid"},
           {"meiteán", "methane"},
           {"eiteán", "ethane"},
           {"propán", "propane"},
           {"propán-2-ol", "propan-2-ol"},
           {"propanól", "propanol"},
           {"beinséin", "benzene"},
           {"tolúéin", "toluene"},
           {"fionól", "phenol"},
           {"aiceatón", "acetone"},
           {"uisce", "water"},
           {"ozon", "ozone"},
       }},
      {"russian",
       {
           {"уксусная кислота", "acetic acid"},
           {"серная кислота", "sulfuric acid"},
           {"этанол", "ethanol"},
           {"метанол", "methanol"},
           {"бензол", "benzene"},
           {"толуол", "toluene"},
           {"фенол", "phenol"},
           {"ацетон", "acetone"},
           {"муравьиная кислота", "formic acid"},
           {"бутанол", "butanol"},
           {"2-метилпропан", "2-methylpropane"},
           {"пропан-2-ол", "propan-2-ol"},
           {"циклогексан", "cyclohexane"},
           {"гексан", "hexane"},
           {"этановая кислота", "ethanoic acid"},
           {"хлороформ", "chloroform"},
           {"пиридин", "pyridine"},
           {"тиофен", "thiophene"},
           {"тиено[2,3-с]пиридин", "thieno[2,3-c]pyridine"},
           {"сероводород", "hydrogen sulfide"},
           {"этин", "ethyne"},
       }},
      {"greek",
       {
           {"αιθανόλη", "ethanol"},
           {"μεθανόλη", "methanol"},
           {"μεθάνιο", "methane"},
           {"εξάνιο", "hexane"},
           {"2-μεθυλοπεντάνιο", "2-methylpentane"},
           {"αιθυλοβενζόλιο", "ethylbenzene"},
           {"φθοροβενζόλιο", "fluorobenzene"},
           {"βενζόλιο", "benzene"},
           {"φαινόλη", "phenol"},
           {"νερό", "water"},
           {"θείο", "sulfur"},
           {"ασβέστιο", "calcium"},
           {"κάλιο", "potassium"},
       }},
      {"chinese",
       {
           {"乙酸", "acetic acid"},
           {"硫酸", "sulfuric acid"},
           {"乙醇", "ethanol"},
           {"甲醇", "methanol"},
           {"苯", "benzene"},
           {"甲苯", "toluene"},
           {"苯酚", "phenol"},
           {"丙酮", "acetone"},
           {"甲酸", "formic acid"},
           {"乙酸乙酯", "ethyl acetate"},
           {"二甲基亚砜", "dimethyl sulfoxide"},
           {"磷酸", "phosphoric acid"},
           {"丙醇", "propanol"},
           {"1氢-吡唑", "1H-pyrazole"},
           // Read before as phenylacetaldehyde and as alkylsodium; OPSIN reads
           // these English names as acetophenone and the sodium alkoxides.
           {"苯乙酮", "acetophenone"},
           {"甲醇钠", "sodium methanolate"},
           {"乙醇钠", "sodium ethanolate"},
           {"丙醇钠", "sodium propanolate"},
           {"甲醇钾", "potassium methanolate"},
           {"丁醇钠", "sodium butanolate"},
           {"异丙醇钠", "sodium propan-2-olate"},
       }},
      {"japanese",
       {
           {"酢酸", "acetic acid"},
           {"硫酸", "sulfuric acid"},
           {"エタノール", "ethanol"},
           {"メタノール", "methanol"},
           {"ベンゼン", "benzene"},
           {"トルエン", "toluene"},
           {"フェノール", "phenol"},
           {"アセトン", "acetone"},
           {"ギ酸", "formic acid"},
           {"エタン", "ethane"},
           {"安息香酸", "benzoic acid"},
           {"2-クロロプロパン", "2-chloropropane"},
           {"ヘキサ-1,3-ジエン", "hexa-1,3-diene"},
           {"ヘキサ-1-イン", "hex-1-yne"},
           {"ジエチル=エーテル", "diethyl ether"},
           {"エタノール;水", "ethanol; water"},
       }},
  };
  return names;
}

// The SMILES of every line of the names file, "" where a name does not parse.
std::vector<std::string> ConvertToSmiles(const std::string& dir, const std::vector<std::string>& names,
                                         const std::string& language) {
  // All names go into one file, so a language costs one process however many names it has, and
  // result i belongs to line i.
  std::string text;
  for (const std::string& name : names) text += name + "\n";
  WriteFile(dir + "/names.txt", text);
  // Callers match results to names by position and so need a line for every name, failed ones
  // included. "-empty" asks for that; without it one failure could shift all the results after it.
  std::vector<std::string> args = {"-nobanner", "-empty"};
  // An empty language leaves the option out altogether instead of passing an empty value. The
  // English side of each comparison is run this way.
  if (!language.empty()) args.insert(args.end(), {"-language", language});
  // Both names are relative to dir, where the command is started. Calls that share a dir share
  // these two files, so each call reads its output back before it returns.
  args.insert(args.end(), {"names.txt", "out.ism"});
  const RunResult r = RunNomcraft(args, dir);
  // This has to be EXPECT: the ASSERT macros return without a value, which does not compile in a
  // function that returns a vector. After a failure the code goes on, and the size checks in the
  // callers catch missing lines.
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> smiles;
  // The SMILES ends at the first space, so "O water" gives "O", and a name with spaces of its own,
  // such as "acetic acid", does not matter. An empty line, or one that begins with the space,
  // gives "". A line without a space is kept whole, because find then returns npos.
  for (const std::string& line : Lines(ReadFile(dir + "/out.ism")))
    smiles.push_back(line.substr(0, line.find(' ')));
  return smiles;
}

// Each block is converted twice: the translated names under their keyword, and the English names
// without one. No SMILES is written down here, as the command's own reading of the English name is
// the reference. A pair therefore tests that the two readings agree.
TEST(NomcraftLanguages, NamesConvertToTheStructureOfTheirEnglishNames) {
  const std::string dir = MakeTempDir();
  for (const LanguageNames& language : Names()) {
    std::vector<std::string> names;
    std::vector<std::string> english;
    // Both lists are filled in step. The index is all that links a name, its English name and the
    // two results.
    for (const NamePair& pair : language.names) {
      names.push_back(pair.name);
      english.push_back(pair.english);
    }
    const std::vector<std::string> got = ConvertToSmiles(dir, names, language.language);
    // Run again for every block, even though names such as "ethanol" come back in many of them, so
    // that want has the same order and length as got.
    const std::vector<std::string> want = ConvertToSmiles(dir, english, "");
    // These two checks are ASSERTs because the loop below indexes both lists up to names.size()
    // and would read past the end of a shorter one. A failure here ends the test, later languages
    // included, while the EXPECTs in the loop report a bad pair and go on.
    ASSERT_EQ(got.size(), names.size()) << language.language;
    ASSERT_EQ(want.size(), names.size()) << language.language;
    for (std::size_t i = 0; i < names.size(); ++i) {
      // A name that does not parse gives "". If both names of a pair failed, the two empty strings
      // would be equal and the pair would pass without any molecule; this check rules that out.
      EXPECT_NE(want[i], "") << english[i];
      EXPECT_EQ(got[i], want[i]) << language.language << ": " << names[i] << " (" << english[i] << ")";
    }
  }
}

// Everyday names, one language a block: each "converts" row gives the
// structure of its English name, and each "fails" row gives no molecule, so
// that a change that reaches one of them (or loses one) shows.
TEST(NomcraftLanguages, EverydayNamesConvertOrFailAsListed) {
  // One line of the data file without its language, which becomes the map key. The field expected
  // is "converts" or "fails", and reason may be empty only for "converts".
  struct Row {
    std::string name, english, expected, reason;
  };
  // Grouping by keyword means that a language's lines need not stand together in the file; within
  // a language they keep the file's order. The map is walked in sorted order of the keywords.
  std::map<std::string, std::vector<Row>> byLanguage;
  // The macro has to be a string literal, as the compiler joins it to the file name.
  std::ifstream in(NOMCRAFT_APPS_TEST_DATA "/everyday_names.tsv");
  // Without this stop, a file that cannot be opened would look like an empty one and show only as
  // a wrong number of languages.
  ASSERT_TRUE(in) << "everyday_names.tsv";
  std::string line;
  while (std::getline(in, line)) {
    // Only a '#' in the first column makes a comment; further on it is data. A line of spaces is
    // not empty and fails the field count below.
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f;
    // Splits at each tab and keeps empty fields, so a "converts" line that ends in a tab still has
    // its fifth field, "". The loop ends at the break, after the last field is stored.
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      // With no tab left, tab is npos, and npos - start is at least as long as the rest of the
      // line, so substr takes all of it. With start 3 and tab 7 it takes the four characters 3 to
      // 6.
      f.push_back(line.substr(start, tab - start));
      if (tab == std::string::npos) break;
      // If the tab was the last character, start now equals line.size(). substr still accepts that
      // position and returns the empty last field.
      start = tab + 1;
    }
    // The fields are language, name, English name, expectation and reason. The lines below index
    // up to f[4], so a line with fewer must stop here.
    ASSERT_EQ(f.size(), 5u) << line;
    // Only these two exact words pass, which lets the comparison at the end treat every row that
    // is not "converts" as "fails". A "fails" row must give its reason, because the message prints
    // it once the name starts to convert.
    ASSERT_TRUE(f[3] == "converts" || (f[3] == "fails" && !f[4].empty())) << line;
    byLanguage[f[0]].push_back({f[1], f[2], f[3], f[4]});
  }
  // A misspelt keyword would add a key of its own and show here, as would a language that lost all
  // its rows. The test still goes on to convert what it has.
  EXPECT_EQ(byLanguage.size(), 18u);
  const std::string dir = MakeTempDir();
  for (const auto& [language, rows] : byLanguage) {
    // Keeps a language from shrinking unnoticed: nine rows are reported, but still converted.
    EXPECT_GE(rows.size(), 10u) << language;
    std::vector<std::string> names, english;
    // Rows of both kinds go through the same run. The "fails" rows need their output line too, or
    // the rows after them would be compared with the wrong results.
    for (const Row& row : rows) {
      names.push_back(row.name);
      english.push_back(row.english);
    }
    const std::vector<std::string> got = ConvertToSmiles(dir, names, language);
    const std::vector<std::string> want = ConvertToSmiles(dir, english, "");
    ASSERT_EQ(got.size(), rows.size()) << language;
    ASSERT_EQ(want.size(), rows.size()) << language;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The English name must parse in a "fails" row as well, although nothing is compared with it
      // there: the row then shows that the translated name is what fails, not the compound. In a
      // "converts" row this keeps two empty results from passing as equal. Unlike the check in the
      // test above, it ends the test at the first such row.
      ASSERT_NE(want[i], "") << english[i];
      // A "fails" row accepts nothing but "", so a wrong molecule is reported just like the right
      // one. Once such a name converts as it should, its row has to be changed to "converts" for
      // the test to pass.
      if (rows[i].expected == "converts")
        EXPECT_EQ(got[i], want[i]) << language << ": " << names[i] << " (" << english[i] << ")";
      else
        EXPECT_EQ(got[i], "") << language << ": " << names[i] << " now gives a molecule; it was listed as "
                              << rows[i].reason;
    }
  }
}

}  // namespace
