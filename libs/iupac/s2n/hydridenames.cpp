// Mononuclear parent hydride names and the names of one-atom parts.
#include <cstdio>

#include "xqiupac/namevocabulary.h"
#include "xqiupac/namingstyleflags.h"

namespace XqIUPAC {

namespace {

// Names one-atom hydrides and their substituent forms, and falls back to element names with charge
// and hydride words. A stem is chosen together with the bonding number it stands for, and
// HydrideName compares that number with the actual bonding and charge to find the ending or a
// lambda marker. SingleAtomName tries this route first if the atom has hydrogen, and an empty
// string from it means that no hydride name fits.
struct HydrideStem {
  const char* stem;
  int standardBonding;
};

// Elements whose stem does not depend on the style or the bonding number.
HydrideStem FixedHydrideStem(unsigned z) {
  switch (z) {
    case 5: return {"boran", 3};
    case 6: return {"carban", 4};
    case 7: return {"azan", 3};
    case 8: return {"oxidan", 2};
    case 9: return {"fluoran", 1};
    case 13: return {"aluman", 3};
    case 14: return {"silan", 4};
    case 17: return {"chloran", 1};
    case 31: return {"gallan", 3};
    case 32: return {"german", 4};
    case 35: return {"broman", 1};
    case 49: return {"indigan", 3};
    case 50: return {"stannan", 4};
    case 52: return {"tellan", 2};
    case 81: return {"thallan", 3};
    case 82: return {"plumban", 4};
    case 84: return {"polan", 2};
    case 85: return {"astatan", 1};
    // A null stem marks an element without a hydride name here; HydrideName turns it into an empty
    // string.
    default: return {nullptr, 0};
  }
}

// Whether bonding number v fits the standard n for charge q.
bool Fits(int v, int q, int n) { return q == 0 ? v == n : (q == 1 || q == -1) && v == n + 1; }

// Bonding number and charge are needed because some elements have a second stem for higher
// bonding. The returned number must belong to the returned stem, since the ending is worked out
// from the difference between it and v.
HydrideStem StyledHydrideStem(unsigned z, int v, int q, NamingStyle style) {
  const bool traditional = StyleFlag(style, StyleFlags::TraditionalNames);
  const bool casOrTraditional = StyleFlag(style, StyleFlags::CasNames) || traditional;
  switch (z) {
    case 15:
    case 33:
    case 51: {
      const char* const* forms = nullptr;
      static const char* const kP[3] = {"phosphoran", "phosphin", "phosphan"};
      static const char* const kAs[3] = {"arsoran", "arsin", "arsan"};
      static const char* const kSb[3] = {"stiboran", "stibin", "stiban"};
      forms = z == 15 ? kP : z == 33 ? kAs : kSb;
      // Neutral phosphorus with five bonds gets "phosphoran" with 5 in these styles and so needs
      // no marker. In the others it gets "phosphan" with 3, and the mismatch later yields
      // "$l^{5}-phosphane".
      if (Fits(v, q, 5) && (casOrTraditional || StyleFlag(style, StyleFlags::AcdNames)))
        return {forms[0], 5};
      return {casOrTraditional ? forms[1] : forms[2], 3};
    }
    case 16:
      // The higher-bonded stems belong to the traditional style; elsewhere the same atom keeps the
      // "sulfan" stem and a neutral one shows its bonding number in a lambda marker.
      if (traditional && Fits(v, q, 6)) return {"persulfuran", 6};
      if (traditional && Fits(v, q, 4)) return {"sulfuran", 4};
      return {"sulfan", 2};
    case 34:
      if (traditional && Fits(v, q, 4)) return {"selenuran", 4};
      return {"selan", 2};
    case 53:
      if (traditional && Fits(v, q, 5)) return {"periodinan", 5};
      if (traditional && Fits(v, q, 3)) return {"iodinan", 3};
      return {"iodan", 1};
    case 83:
      return {casOrTraditional ? "bismuthin" : "bismuthan", 3};
    default:
      return FixedHydrideStem(z);
  }
}

}  // namespace

// lambdaUsed is set to true when a marker is written but is not reset here, so the caller must
// initialise it. An unsupported kind, element or charge gives an empty string.
std::string HydrideName(unsigned z, int v, int q, NamingStyle style, bool& lambdaUsed, int kind) {
  if (kind < 0 || kind > 3) return {};
  const HydrideStem stem = StyledHydrideStem(z, v, q, style);
  if (stem.stem == nullptr) return {};
  const int d = stem.standardBonding;
  static const char* const kNeutral[4] = {"e", "yl", "ylidene", "ylidyne"};
  static const char* const kIde[4] = {"ide", "idyl", "idylidene", "idylidyne"};
  static const char* const kUide[4] = {"uide", "uidyl", "uidylidene", "uidylidyne"};
  static const char* const kIum[4] = {"ium", "iumyl", "iumylidene", "iumylidyne"};
  static const char* const kYlium[4] = {"ylium", "yliumyl", "yliumylidene", "yliumylidyne"};
  std::string prefix;
  const char* ending = nullptr;
  // The ending follows from charge and from v against the standard d. For nitrogen, d is 3: charge
  // +1 with v 4 gives "azanium" and with v 2 "azanylium", while charge -1 with v 2 gives "azanide"
  // and with v 4 "azanuide".
  if (q == 0) {
    ending = kNeutral[kind];
    if (v != d) {
      char marker[32];
      std::snprintf(marker, sizeof marker,
                    StyleFlag(style, StyleFlags::AutonomNames) ? "lambda*%d*-" : "$l^{%d}-", v);
      prefix = marker;
      lambdaUsed = true;
    }
  } else if (q == -1 && v == d - 1) {
    ending = kIde[kind];
  } else if (q == -1 && v == d + 1) {
    ending = kUide[kind];
  } else if (q == 1 && v == d + 1) {
    ending = kIum[kind];
  } else if (q == 1 && v == d - 1) {
    ending = kYlium[kind];
  } else {
    // Charges beyond one unit, or a charged atom whose bonding is not exactly one off the
    // standard, have no ending in these tables.
    return {};
  }
  return prefix + stem.stem + ending;
}

std::string SingleAtomName(unsigned z, unsigned h, int q, unsigned mass, NamingStyle style) {
  if (h > 0) {
    bool lambda = false;
    // The hydrogen count serves as the bonding number, since the atom stands alone. The lambda
    // flag can be ignored because the marker is already part of the returned text.
    std::string hydride = HydrideName(z, static_cast<int>(h), q, style, lambda, HydrideParent);
    if (!hydride.empty()) return hydride;
  }
  std::string text = ElementName(z, mass);
  char charge[24];
  if (q > 0) {
    std::snprintf(charge, sizeof charge, "(%d+)", q);
    text += charge;
  } else if (q < 0) {
    std::snprintf(charge, sizeof charge, "(%d-)", -q);
    text += charge;
  }
  if (h > 0) {
    text += ' ';
    // One hydrogen on neutral lithium, sodium or potassium is written as plain "hydride"; other
    // cases put the multiplier for h in front.
    if (q == 0 && h == 1 && (z == 3 || z == 11 || z == 19))
      text += "hydride";
    else
      text += SimpleMultiplier(h, style) + "hydride";
  }
  if (StyleFlag(style, StyleFlags::AutonomNames)) {
    if (q > 0) text += " cation";
    if (q < 0) text += " anion";
  }
  return text;
}

std::string SingleAtomName(const XqChem::XqAtomBase& atom, NamingStyle style) {
  return SingleAtomName(atom.GetAtomicNum(), atom.GetImplicitHCount(), atom.GetFormalCharge(),
                        atom.GetIsotope(), style);
}

// Orders other than 2 and 3 fall through to "yl". The three texts match the neutral endings in
// HydrideName.
const char* BondOrderEnding(int order) {
  if (order == 3) return "ylidyne";
  if (order == 2) return "ylidene";
  return "yl";
}

}  // namespace XqIUPAC
