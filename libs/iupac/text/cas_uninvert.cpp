// CAS index-style names back into the order that the parser reads.
//
// A name is a list of components separated by ';'. Within a component an
// inversion comma (", ") ends the heading; each later piece is a modifier:
// a substituent prefix when it ends in '-', otherwise a trailing word. A
// component becomes its prefixes, the heading, then its trailing words.
#include "xqiupac/xqcasuninvert.h"

#include <string_view>

namespace XqIUPAC {
namespace {

class CasUninverter {
 public:
  // A piece that ends at an inversion comma, a ';' or the end of the line.
  void AddPiece(std::string_view piece) {
    if (!inverted_) {
      heading_.assign(piece);
      inverted_ = true;
      return;
    }
    if (piece.empty()) return;
    if (piece.back() == '-') {
      prefixes_ += piece;
    } else {
      trailing_ += ' ';
      trailing_ += piece;
    }
  }

  void EndComponent(std::string_view piece) {
    if (inverted_) {
      AddPiece(piece);
      FlushComponent();
    } else {
      finished_ += piece;
    }
    finished_ += "; ";
    inverted_ = false;
  }

  std::string EndLine(std::string_view piece) {
    if (inverted_) {
      AddPiece(piece);
      FlushComponent();
    } else {
      if (finished_.empty()) return {};  // neither ", " nor ';': not inverted
      finished_ += piece;
    }
    return std::move(finished_);
  }

 private:
  void FlushComponent() {
    finished_ += prefixes_;
    finished_ += heading_;
    finished_ += trailing_;
    prefixes_.clear();
    heading_.clear();
    trailing_.clear();
  }

  std::string finished_;
  std::string prefixes_;
  std::string heading_;
  std::string trailing_;
  bool inverted_ = false;  // an inversion comma was seen in this component
};

const char* SkipBlanks(const char* p) {
  while (*p == ' ') ++p;
  return p;
}

}  // namespace

std::string UninvertCasName(const char* line) {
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
