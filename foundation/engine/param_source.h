// The parameters dialog's texts that the program reads, as a source of texts:
// the one way to the dialog's values from anywhere else. The main window
// connects the dialog at start; TParamTexts holds texts of its own, for
// calculations without the dialog. Every routine asks the source at every call
// and keeps nothing, so an edit takes effect at the next calculation.
#pragma once

#include <string>

struct TParamSource {
  virtual ~TParamSource() = default;
  // Outer surface coefficient: wind speed (unit of UnitSystem) and the three
  // surface emittances chosen by EmittanceChoice.
  virtual std::string WindEdit() const = 0;
  virtual std::string EmNoJacketEdit() const = 0;
  virtual std::string EmJacketEdit() const = 0;
  virtual std::string EmCusEdit() const = 0;
  // Working days per year and working hours per day.
  virtual std::string EconDpYEdit() const = 0;
  virtual std::string EconHpDEdit() const = 0;
  // Energy prices: per kWh of electricity and of another source; per unit
  // of gas and of oil with the kWh that one unit gives.
  virtual std::string SrcElecCostEdit() const = 0;
  virtual std::string SrcGasCostEdit() const = 0;
  virtual std::string SrcGasEdit() const = 0;
  virtual std::string SrcOilCostEdit() const = 0;
  virtual std::string SrcOilEdit() const = 0;
  virtual std::string SrcOthCostEdit() const = 0;
  // The air-conditioning system's power per ton of refrigeration (kW/TR) and
  // the unit of currency, as typed.
  virtual std::string kWTREdit() const = 0;
  virtual std::string EconUnComboBox() const = 0;
  // The titles of the k, %RH and surface-temperature pages, in the edition's
  // language: the family graphs name their curves with them.
  virtual std::string kSheet() const = 0;
  virtual std::string RHSheet() const = 0;
  virtual std::string TsufSheet() const = 0;

  // Whether the text of one of the edits above is refused: here, when it is no number
  // (NumTextGiven, with a digit); the dialog's source also refuses what its field refuses
  // (a number beyond the range of its quantity).
  virtual bool Refuses(std::string (TParamSource::*Edit)() const) const;
};

// Connects the source the engine reads (nullptr disconnects: every edit then
// reads as an empty text). The source must outlive its connection.
void SetParamSource(const TParamSource* Source);
const TParamSource* GetParamSource();

// A source that holds the texts itself.
struct TParamTexts : TParamSource {
  std::string Wind, EmNoJacket, EmJacket, EmCus;
  std::string EconDpY, EconHpD;
  std::string SrcElecCost, SrcGasCost, SrcGas, SrcOilCost, SrcOil, SrcOthCost;
  std::string kWTR, EconUn;
  std::string kPage, RHPage, TsufPage;

  std::string WindEdit() const override { return Wind; }
  std::string EmNoJacketEdit() const override { return EmNoJacket; }
  std::string EmJacketEdit() const override { return EmJacket; }
  std::string EmCusEdit() const override { return EmCus; }
  std::string EconDpYEdit() const override { return EconDpY; }
  std::string EconHpDEdit() const override { return EconHpD; }
  std::string SrcElecCostEdit() const override { return SrcElecCost; }
  std::string SrcGasCostEdit() const override { return SrcGasCost; }
  std::string SrcGasEdit() const override { return SrcGas; }
  std::string SrcOilCostEdit() const override { return SrcOilCost; }
  std::string SrcOilEdit() const override { return SrcOil; }
  std::string SrcOthCostEdit() const override { return SrcOthCost; }
  std::string kWTREdit() const override { return kWTR; }
  std::string EconUnComboBox() const override { return EconUn; }
  std::string kSheet() const override { return kPage; }
  std::string RHSheet() const override { return RHPage; }
  std::string TsufSheet() const override { return TsufPage; }
};

// The text of the connected source, at this moment; empty when no source is
// connected.
std::string ParamText(std::string (TParamSource::*Text)() const);

// The number an edit of the connected source holds, read with StrToNum at
// this moment; InvalidResult for a text the source refuses (never a 0 read
// from it), and 0 when no source is connected.
long double ParamValue(std::string (TParamSource::*Edit)() const);
