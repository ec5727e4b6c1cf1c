/*
 * Buffers each row's values as tagged entries and, once nPorLote rows are gathered, binds them all
 * to the multi-row statement in one step; Termina sends leftover rows one by one through the
 * single-row statement. A QByteArray blob is copied into a deque, which keeps earlier elements in
 * place, so views into it stay valid until their run is inserted.
 */
#include "ado/jet/InsercionPorLotes.h"

namespace ado::jet {

TInsercionPorLotes::TInsercionPorLotes(PSentencia Una, PSentencia Varias, int nColumnas, int nPorLote)
    : F_una(std::move(Una)), F_varias(std::move(Varias)), F_nColumnas(size_t(nColumnas)), F_nPorLote(size_t(nPorLote)) {
  F_valores.reserve(F_nColumnas * F_nPorLote);
}

void TInsercionPorLotes::Nulo() { F_valores.push_back({SQLITE_NULL, 0, 0, {}}); }
void TInsercionPorLotes::Entero(qint64 n) { F_valores.push_back({SQLITE_INTEGER, n, 0, {}}); }
void TInsercionPorLotes::Real(double d) { F_valores.push_back({SQLITE_FLOAT, 0, d, {}}); }
void TInsercionPorLotes::Texto(std::string_view s) { F_valores.push_back({SQLITE_TEXT, 0, 0, s}); }
void TInsercionPorLotes::Blob(std::string_view s) { F_valores.push_back({SQLITE_BLOB, 0, 0, s}); }

void TInsercionPorLotes::Blob(const QByteArray& bytes) {
  F_propios.push_back(bytes);
  Blob(std::string_view(F_propios.back().constData(), size_t(F_propios.back().size())));
}

int TInsercionPorLotes::Fila() {
  // Nothing is inserted until a run is full: with 3 columns and 100 per run, rows 1 to 99 return
  // SQLITE_DONE and the 100th inserts all 300 values.
  if (F_valores.size() < F_nColumnas * F_nPorLote) return SQLITE_DONE;
  const int nPaso = Inserta(F_varias.get(), F_valores.data(), F_valores.size());
  F_valores.clear();
  F_propios.clear();
  return nPaso;
}

int TInsercionPorLotes::Termina() {
  // Each leftover row takes the next nColumnas values: 7 rows of 3 columns step Una 7 times,
  // stopping at the first failure.
  for (size_t i = 0; i < F_valores.size(); i += F_nColumnas)
    if (const int nPaso = Inserta(F_una.get(), F_valores.data() + i, F_nColumnas); nPaso != SQLITE_DONE) return nPaso;
  F_valores.clear();
  F_propios.clear();
  return SQLITE_DONE;
}

int TInsercionPorLotes::Inserta(sqlite3_stmt* pSentencia, const TValor* pValores, size_t nValores) {
  for (size_t i = 0; i < nValores; ++i) {
    const TValor& v = pValores[i];
    // SQLite parameters count from 1, so value i binds parameter i + 1.
    const int nParametro = int(i) + 1;
    switch (v.nTipo) {
      case SQLITE_INTEGER: sqlite3_bind_int64(pSentencia, nParametro, v.n); break;
      case SQLITE_FLOAT: sqlite3_bind_double(pSentencia, nParametro, v.d); break;
      // An empty text or blob is still one, never Null.
      case SQLITE_TEXT: sqlite3_bind_text(pSentencia, nParametro, v.s.data() ? v.s.data() : "", int(v.s.size()), SQLITE_STATIC); break;
      case SQLITE_BLOB: sqlite3_bind_blob(pSentencia, nParametro, v.s.data() ? v.s.data() : "", int(v.s.size()), SQLITE_STATIC); break;
      default: sqlite3_bind_null(pSentencia, nParametro); break;
    }
  }
  // SQLITE_STATIC binds without copying, so the viewed bytes must last through this step.
  const int nPaso = sqlite3_step(pSentencia);
  sqlite3_reset(pSentencia);
  return nPaso;
}

}  // namespace ado::jet
