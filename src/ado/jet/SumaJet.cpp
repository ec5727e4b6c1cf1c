/*
 * Adds up values for an SQLite aggregate: Agrega sorts each non-Null value into an exact count of
 * ten-thousandths, a Decimal sum or a double remainder. Total then picks the result's class from
 * the kinds seen (integers alone, Decimals with integers, or any real), and Promedio divides that
 * result by the count. SumaDelContexto finds the accumulator inside SQLite's aggregate memory for
 * each group.
 */
#include "ado/jet/SumaJet.h"

#include "ado/jet/ValorSQLite.h"

#include <cmath>
#include <cstdint>
#include <sqlite3.h>

namespace ado::jet {

bool TSumaJet::Agrega(sqlite3_value* v) {
  // Nulls are skipped and not counted, so they change neither the total nor the divisor of
  // Promedio.
  if (sqlite3_value_type(v) == SQLITE_NULL) return true;
  if (sqlite3_value_type(v) == SQLITE_BLOB) {
    // Blobs are read as Decimal keys; one that does not decode fails the whole step.
    const auto valor = TDecimalJet::DeClave(
        QByteArrayView(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    if (!valor) return false;
    ++nValores;
    bDecimal = true;
    decimales.Agrega(*valor);
    return true;
  }
  const auto valor = Numero(v);
  if (!valor) return false;
  AgregaNumero(valor->bEntero, valor->n, valor->d);
  return true;
}

void TSumaJet::AgregaNumero(bool bEntero, qint64 n, double d) {
  ++nValores;
  if (bEntero) {
    nDiezmilesimas += __int128(n) * 10000;
    return;
  }
  bReal = true;
  const double dEscalado = d * 10000.0;
  // The bound keeps llround within qint64. A real is kept exact only if its ten-thousandths
  // convert back to it: 1.25 gives 12500, which returns 1.25.
  if (std::fabs(dEscalado) < 9e18) {
    const qint64 nEscalado = std::llround(dEscalado);
    if (double(nEscalado) / 10000.0 == d) {
      nDiezmilesimas += nEscalado;
      return;
    }
  }
  dResto += d;
}

TSumaJet::TTotal TSumaJet::Promedio() const {
  using C = TTotal::TClase;
  TTotal total = Total();
  const qint64 n = nValores;
  switch (total.clase) {
    case C::Nulo:
    case C::Desborda: break;
    case C::Decimal: {
      const auto promedio = total.decimal.Entre(TDecimalJet::DeEntero(n));
      if (promedio) total.decimal = *promedio;
      else total.clase = C::Desborda;
      break;
    }
    case C::Entero: total.n = qint64(DivideAlPar(total.n, n)); break;
    case C::Real: total.d /= double(n); break;
  }
  return total;
}

TSumaJet* SumaDelContexto(sqlite3_context* ctx, bool bCrea) {
  // The extra alignof bytes leave room to round the pointer up. Without bCrea, a group that was
  // never created yields nullptr.
  void* p = sqlite3_aggregate_context(ctx, bCrea ? int(sizeof(TSumaJet) + alignof(TSumaJet)) : 0);
  if (!p) return nullptr;
  const auto n = reinterpret_cast<quintptr>(p);
  // Rounds up to the alignment: with 0x1004 and an alignment of 16, the result is 0x1010.
  return reinterpret_cast<TSumaJet*>((n + alignof(TSumaJet) - 1) / alignof(TSumaJet) * alignof(TSumaJet));
}

TSumaJet::TTotal TSumaJet::Total() const {
  using C = TTotal::TClase;
  if (nValores == 0) return {C::Nulo, 0, 0, {}};
  // Here the ten-thousandths hold only whole numbers, since any real sets bReal.
  if (bDecimal && !bReal) {  // integers beside Decimals join them
    const auto enteros = TDecimalJet::DeTexto(DecimalComoTexto(nDiezmilesimas));
    if (!enteros) return {C::Desborda, 0, 0, {}};
    TSumaDecimal todos = decimales;
    todos.Agrega(*enteros);
    const auto suma = todos.Total();
    return suma ? TTotal{C::Decimal, 0, 0, *suma} : TTotal{C::Desborda, 0, 0, {}};
  }
  const __int128 nEnteros = nDiezmilesimas / 10000;
  if (!bReal && !bDecimal) {
    // The integer total is in range only if it fits qint64, otherwise it is reported as an
    // overflow.
    if (nEnteros < INT64_MIN || nEnteros > INT64_MAX) return {C::Desborda, 0, 0, {}};
    return {C::Entero, qint64(nEnteros), 0, {}};
  }
  // Decimals are converted only when there are some: this runs once per group. Without
  // them a zero is added still, so a total of -0 reads 0 as before.
  double dDecimales = 0.0;
  if (bDecimal) {
    const auto suma = decimales.Total();
    if (!suma) return {C::Desborda, 0, 0, {}};
    dDecimales = suma->Doble();
  }
  return {C::Real, 0, DobleDeDiezmilesimas(nDiezmilesimas) + dResto + dDecimales, {}};
}

}  // namespace ado::jet
