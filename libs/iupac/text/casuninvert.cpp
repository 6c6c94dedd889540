// CAS index-style names back into the order that the parser reads.
//
// A name is a list of components separated by ';'. Within a component an
// inversion comma (", ") ends the heading; each later piece is a modifier:
// a substituent prefix when it ends in '-', otherwise a trailing word. A
// component becomes its prefixes, the heading, then its trailing words; the
// groups of a class-word heading ("Disulfide, diphenyl") go before it.
#include "xqiupac/xqcasuninvert.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

#include "casbracketedheading.h"
#include "cashydrazidegroups.h"
#include "casstereogroups.h"

namespace XqIUPAC {
namespace {

// Whether text ends in a chalcogen replacement word after its locants and a
// hyphen: "2-thio-", "6-methyl-2,4-dithio-", "2-seleno-".
bool EndsInLocatedChalcogen(std::string_view text) {
  if (text.empty() || text.back() != '-') return false;
  text.remove_suffix(1);
  bool chalcogen = false;
  for (const std::string_view word : {"thio", "seleno", "telluro"}) {
    if (text.size() < word.size()) continue;
    const std::string_view end = text.substr(text.size() - word.size());
    if (std::equal(end.begin(), end.end(), word.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      text.remove_suffix(word.size());
      chalcogen = true;
      break;
    }
  }
  if (!chalcogen) return false;
  for (const std::string_view count : {"di", "tri"}) {
    if (text.size() >= count.size() && text.substr(text.size() - count.size()) == count) {
      text.remove_suffix(count.size());
      break;
    }
  }
  return text.size() >= 2 && text.back() == '-' &&
         std::isdigit(static_cast<unsigned char>(text[text.size() - 2]));
}

// Whether the heading is a class word that names a compound by the groups
// on it ("Disulfide, diphenyl", "Peroxide, dibenzoyl", "Ketone, methyl
// phenyl"): those groups are written before the word, not after it.
bool IsGroupClassHeading(std::string_view heading) {
  for (const std::string_view word :
       {"diselenide", "disulfide", "disulphide", "ditelluride", "ether", "ketone", "peroxide",
        "selenide", "sulfide", "sulphide", "sulfone", "sulphone", "sulfoxide", "sulphoxide",
        "telluride", "trisulfide", "trisulphide"}) {
    if (heading.size() == word.size() &&
        std::equal(heading.begin(), heading.end(), word.begin(), [](char a, char b) {
          return std::tolower(static_cast<unsigned char>(a)) == b;
        })) {
      return true;
    }
  }
  return false;
}

class CasUninverter {
 public:
  // A piece that ends at an inversion comma, a ';' or the end of the line.
  void AddPiece(std::string_view piece) {
    if (!m_inverted) {
      m_heading.assign(piece);
      m_inverted = true;
      return;
    }
    if (piece.empty()) return;
    if (piece.back() == '-') {
      AppendBracketingStereoGroup(m_prefixes, piece);
    } else if (TakeLocatedHydrazideGroups(m_heading, piece, m_prefixes)) {
      m_trailing += " hydrazide";
      if (m_firstTrailingEnd == 0) m_firstTrailingEnd = m_trailing.size();
    } else {
      m_trailing += ' ';
      m_trailing += piece;
      if (m_firstTrailingEnd == 0) m_firstTrailingEnd = m_trailing.size();
    }
  }

  void EndComponent(std::string_view piece) {
    if (m_inverted) {
      AddPiece(piece);
      FlushComponent();
    } else {
      m_finished += piece;
    }
    m_finished += "; ";
    m_inverted = false;
  }

  std::string EndLine(std::string_view piece) {
    if (m_inverted) {
      AddPiece(piece);
      FlushComponent();
    } else {
      if (m_finished.empty()) return {};  // neither ", " nor ';': not inverted
      m_finished += piece;
    }
    return std::move(m_finished);
  }

 private:
  void FlushComponent() {
    // "Uracil, 2-thio-": a located chalcogen replaces an oxygen of the
    // heading and is written on it ("2-thiouracil"), not as a prefix before
    // a hyphen.
    if (EndsInLocatedChalcogen(m_prefixes) && !m_heading.empty() &&
        std::isalpha(static_cast<unsigned char>(m_heading.front()))) {
      m_prefixes.pop_back();
    }
    // The parenthesis opened here closes after the heading, as the
    // brackets of "methylenebis[2-chloro-" do.
    if (MultipliesBracketedHeading(m_prefixes, m_heading)) m_prefixes.back() = '(';
    m_finished += m_prefixes;
    std::string_view trailing = m_trailing;
    if (m_prefixes.empty() && !trailing.empty() && IsGroupClassHeading(m_heading)) {
      // "Disulfide, bis(phenylmethyl)": the first trailing word names the
      // groups on the class word and goes before it.
      m_finished += trailing.substr(1, m_firstTrailingEnd - 1);
      m_finished += ' ';
      trailing.remove_prefix(m_firstTrailingEnd);
    }
    m_finished += m_heading;
    CloseOpenPrefixBrackets();
    m_finished += trailing;
    m_prefixes.clear();
    m_heading.clear();
    m_trailing.clear();
    m_firstTrailingEnd = 0;
  }

  // A prefix that multiplies the heading opens a bracket that the heading
  // stands in ("Benzenamine, 4,4'-methylenebis[2-chloro-"): the brackets the
  // prefixes leave open close after it, innermost first.
  void CloseOpenPrefixBrackets() {
    std::string closers;
    for (const char c : m_prefixes) {
      if (c == '(' || c == '[' || c == '{') {
        closers += c == '(' ? ')' : c == '[' ? ']' : '}';
      } else if ((c == ')' || c == ']' || c == '}') && !closers.empty() && closers.back() == c) {
        closers.pop_back();
      }
    }
    m_finished.append(closers.rbegin(), closers.rend());
  }

  std::string m_finished;
  std::string m_prefixes;
  std::string m_heading;
  std::string m_trailing;
  std::size_t m_firstTrailingEnd = 0;  // where the first trailing word ends
  bool m_inverted = false;  // an inversion comma was seen in this component
};

const char* SkipBlanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

// Whether ", " stands in line: a search for its comma, which most names
// lack.
bool HasCommaBlank(const char* line) {
  for (const char* p = std::strchr(line, ','); p; p = std::strchr(p + 1, ','))
    if (p[1] == ' ') return true;
  return false;
}

}  // namespace

std::string UninvertCasName(const char* line) {
  // Most names have neither an inversion comma nor a ';': nothing to do.
  if (!std::strchr(line, ';') && !HasCommaBlank(line)) return {};
  CasUninverter uninverter;
  const char* segment = line;
  const char* p = line;
  while (*p) {
    if (*p == ',' && p[1] == ' ') {
      uninverter.AddPiece({segment, static_cast<std::size_t>(p - segment)});
      segment = p = SkipBlanks(p + 1);
    } else if (*p == ';') {
      uninverter.EndComponent({segment, static_cast<std::size_t>(p - segment)});
      segment = p = SkipBlanks(p + 1);
    } else {
      ++p;
    }
  }
  return uninverter.EndLine({segment, static_cast<std::size_t>(p - segment)});
}

}  // namespace XqIUPAC
