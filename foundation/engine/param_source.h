// The parameters dialog's texts that the program reads, as a source of texts:
// the one way to the dialog's values from anywhere else. The main window
// connects the dialog at start; TParamTexts holds texts of its own, for
// calculations without the dialog. Every routine asks the source at every call
// and keeps nothing, so an edit takes effect at the next calculation.
#pragma once

#include <string>

// The dialog's texts a calculation reads, each once: the name of its reader (that of the
// dialog's control) and of a source of texts' own copy. Wind speed (unit of UnitSystem) and
// the three surface emittances chosen by EmittanceChoice; working days per year and hours
// per day; energy prices: per kWh of electricity and of another source, per unit of gas and
// of oil with the kWh that one unit gives; the air-conditioning system's power per ton of
// refrigeration (kW/TR) and the unit of currency, as typed. The record of the work arrays
// keeps every one of them.
#define VORN_PARAM_TEXTS(X)                                                                       \
  X(WindEdit, Wind) X(EmNoJacketEdit, EmNoJacket) X(EmJacketEdit, EmJacket) X(EmCusEdit, EmCus)     \
  X(EconDpYEdit, EconDpY) X(EconHpDEdit, EconHpD) X(SrcElecCostEdit, SrcElecCost)                  \
  X(SrcGasCostEdit, SrcGasCost) X(SrcGasEdit, SrcGas) X(SrcOilCostEdit, SrcOilCost)                \
  X(SrcOilEdit, SrcOil) X(SrcOthCostEdit, SrcOthCost) X(kWTREdit, kWTR) X(EconUnComboBox, EconUn)

struct TParamSource {
  virtual ~TParamSource() = default;
#define VORN_PARAM_TEXT_READER(Reader, Own) virtual std::string Reader() const = 0;
  VORN_PARAM_TEXTS(VORN_PARAM_TEXT_READER)
#undef VORN_PARAM_TEXT_READER
  // The titles of the k, %RH and surface-temperature pages, in the edition's
  // language: the family graphs name their curves with them.
  virtual std::string kSheet() const = 0;
  virtual std::string RHSheet() const = 0;
  virtual std::string TsufSheet() const = 0;
};

// The readers of the texts a calculation reads, in the order of the table.
using TParamTextReader = std::string (TParamSource::*)() const;
#define VORN_PARAM_TEXT_ADDRESS(Reader, Own) &TParamSource::Reader,
inline constexpr TParamTextReader CalcParamTexts[] = {VORN_PARAM_TEXTS(VORN_PARAM_TEXT_ADDRESS)};
#undef VORN_PARAM_TEXT_ADDRESS

// Connects the source the engine reads (nullptr disconnects: every edit then
// reads as an empty text). The source must outlive its connection.
void SetParamSource(const TParamSource* Source);
const TParamSource* GetParamSource();

// A source that holds the texts itself.
struct TParamTexts : TParamSource {
#define VORN_PARAM_TEXT_OWN(Reader, Own) \
  std::string Own;                        \
  std::string Reader() const override { return Own; }
  VORN_PARAM_TEXTS(VORN_PARAM_TEXT_OWN)
#undef VORN_PARAM_TEXT_OWN
  std::string kPage, RHPage, TsufPage;

  std::string kSheet() const override { return kPage; }
  std::string RHSheet() const override { return RHPage; }
  std::string TsufSheet() const override { return TsufPage; }
};

// The text of the connected source, at this moment; empty when no source is
// connected.
std::string ParamText(std::string (TParamSource::*Text)() const);

// The number an edit of the connected source holds, read with StrToNum at
// this moment; 0 when no source is connected.
long double ParamValue(std::string (TParamSource::*Edit)() const);
