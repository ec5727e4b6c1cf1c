#pragma once

#include "ado/SentenciaSQLite.h"
#include "ado/jet/AgrupacionHash.h"
#include "ado/jet/Arbol.h"
#include "ado/jet/EmisorSQLite.h"
#include "ado/jet/IIFilasJet.h"

#include <QByteArray>
#include <QString>

#include <QtGlobal>
#include <sqlite3.h>
#include <algorithm>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ado::jet {

// What the hash joins share: the statements that read their tables, join keys, and the rows
// of a table waiting in memory by their key.

// A statement over one table, or nothing when SQLite will not prepare it.
inline PSentencia PreparaLectura(sqlite3* db, const QString& sSql) {
  sqlite3_stmt* stmt = nullptr;
  const QByteArray sUtf8 = sSql.toUtf8();
  if (sqlite3_prepare_v2(db, sUtf8.constData(), int(sUtf8.size()), &stmt, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt);
    return nullptr;
  }
  return PSentencia(stmt);
}

// The columns of one FROM item read alone, with its own filter (empty for none).
inline PSentencia LeeFuente(sqlite3* db, const TFuente& fuente, std::vector<std::unique_ptr<TExpresion>> columnas,
                            std::unique_ptr<TExpresion> pFiltro, const TCatalogoJet& catalogo) {
  TConsulta lectura;
  TSelect& sola = lectura.partes.emplace_back();
  for (auto& columna : columnas) sola.elementos.push_back({std::move(columna), false, {}, {}});
  sola.fuentes.push_back(Clona(fuente));
  sola.pDonde = std::move(pFiltro);
  return PreparaLectura(db, EmiteSQLite(lectura, catalogo));
}

// Whether a statement's column is declared text (a computed one declares nothing): texts join
// as texts only between two such columns.
inline bool DeclaradaTexto(sqlite3_stmt* stmt, int nColumna) {
  const char* sTipo = stmt ? sqlite3_column_decltype(stmt, nColumna) : nullptr;
  return sTipo && *sTipo && ColumnaDeTexto(sTipo);
}

struct TLibera {
  void operator()(sqlite3_value* v) const { sqlite3_value_free(v); }
};
using PValor = std::unique_ptr<sqlite3_value, TLibera>;

// A join of two large tables stays with SQLite's indexes: holding the smaller one's values
// (some 70 bytes each) would cost more memory than the rest of the run.
constexpr size_t CC_VALORES_EN_MEMORIA = size_t(1) << 22;

enum class TClave { Nula, Valida, Otra };

// A join value's key: an integer by its value, a text by its bytes under the JET collation.
struct TClaveReunion {
  qint64 n = 0;
  std::string s;
  bool Igual(const TClaveReunion& otra, bool bTexto) const { return bTexto ? s == otra.s : n == otra.n; }
};

// Otra for what SQLite's affinities would decide (a real, a blob, a number beside texts).
inline TClave ClaveDeReunion(sqlite3_value* v, bool bTexto, TClaveReunion& clave) {
  const int nTipo = sqlite3_value_type(v);
  if (nTipo == SQLITE_NULL) return TClave::Nula;
  if (nTipo != (bTexto ? SQLITE_TEXT : SQLITE_INTEGER)) return TClave::Otra;
  if (bTexto) {
    clave.s.clear();
    AgregaClave(clave.s, v, true);
  } else {
    clave.n = sqlite3_value_int64(v);
  }
  return TClave::Valida;
}

// A waiting table's rows by the key of its join column, the rows of one key together and in
// their order: integers in an open-addressing table (most joins are of integer keys, looked
// up once per streamed row), or, when they lie close together (numbered clients, cities,
// currencies), in a table indexed by the key itself: one read per lookup, in less memory,
// where a streamed row's lookup is mostly a cache miss. Texts in a map.
class TIndiceReunion {
 public:
  struct TRango {
    const quint32* p = nullptr;
    size_t n = 0;
  };

  void Agrega(const TClaveReunion& clave, bool bTexto, quint32 nFila) {
    if (bTexto)
      F_textos.emplace_back(clave.s, nFila);
    else
      F_enteros.emplace_back(clave.n, nFila);
  }

  void Termina() {
    std::sort(F_enteros.begin(), F_enteros.end());
    std::sort(F_textos.begin(), F_textos.end());
    if (!F_enteros.empty() &&
        quint64(F_enteros.back().first) - quint64(F_enteros.front().first) < CC_HUECOS_POR_CLAVE * F_enteros.size()) {
      F_nMenor = F_enteros.front().first;
      F_directa.assign(size_t(quint64(F_enteros.back().first) - quint64(F_nMenor)) + 1, TRangoFilas{});
    } else {
      size_t nCasillas = 16;
      while (nCasillas < 2 * F_enteros.size()) nCasillas *= 2;
      F_casillas.assign(nCasillas, TCasilla{});
    }
    for (size_t i = 0; i < F_enteros.size(); ++i) {
      if (i == 0 || F_enteros[i].first != F_enteros[i - 1].first)
        Rango(F_enteros[i].first).nInicio = quint32(F_filas.size());
      ++Rango(F_enteros[i].first).nCuantas;
      F_filas.push_back(F_enteros[i].second);
    }
    for (size_t i = 0; i < F_textos.size(); ++i) {
      ++F_porTexto.try_emplace(F_textos[i].first, TRangoFilas{quint32(F_filas.size()), 0}).first->second.nCuantas;
      F_filas.push_back(F_textos[i].second);
    }
    F_enteros = {};
    F_textos = {};
  }

  TRango Busca(const TClaveReunion& clave, bool bTexto) const {
    if (bTexto) {
      const auto it = F_porTexto.find(clave.s);
      return it == F_porTexto.end() ? TRango{} : Filas(it->second);
    }
    if (!F_directa.empty()) {
      const quint64 nLugar = quint64(clave.n) - quint64(F_nMenor);
      return nLugar < F_directa.size() ? Filas(F_directa[size_t(nLugar)]) : TRango{};
    }
    const size_t nMascara = F_casillas.size() - 1;
    for (size_t i = Hash(clave.n) & nMascara;; i = (i + 1) & nMascara) {
      const TCasilla& casilla = F_casillas[i];
      if (casilla.filas.nCuantas == 0) return {};
      if (casilla.n == clave.n) return Filas(casilla.filas);
    }
  }

 private:
  // Keys spread over at most this many places per row go in the table indexed by key.
  static constexpr quint64 CC_HUECOS_POR_CLAVE = 4;

  struct TRangoFilas {
    quint32 nInicio = 0;
    quint32 nCuantas = 0;  // 0: no row
  };
  struct TCasilla {
    qint64 n = 0;
    TRangoFilas filas;  // nCuantas 0: free
  };

  TRango Filas(const TRangoFilas& rango) const { return {F_filas.data() + rango.nInicio, rango.nCuantas}; }

  static size_t Hash(qint64 n) {
    const quint64 h = quint64(n) * 0x9E3779B97F4A7C15ull;
    return size_t(h ^ (h >> 32));
  }

  // The rows of n while they are counted: its place, or its slot (its own, or the free one
  // where it goes).
  TRangoFilas& Rango(qint64 n) {
    if (!F_directa.empty()) return F_directa[size_t(quint64(n) - quint64(F_nMenor))];
    const size_t nMascara = F_casillas.size() - 1;
    for (size_t i = Hash(n) & nMascara;; i = (i + 1) & nMascara) {
      TCasilla& casilla = F_casillas[i];
      if (casilla.filas.nCuantas == 0) casilla.n = n;
      if (casilla.n == n) return casilla.filas;
    }
  }

  std::vector<std::pair<qint64, quint32>> F_enteros;
  std::vector<std::pair<std::string, quint32>> F_textos;
  std::vector<quint32> F_filas;
  std::vector<TCasilla> F_casillas;
  std::vector<TRangoFilas> F_directa;  // by key - F_nMenor
  qint64 F_nMenor = 0;
  std::unordered_map<std::string, TRangoFilas> F_porTexto;
};

// A table waiting in memory: its rows' values, and its rows by the key of its join column.
struct TTablaEnEspera {
  int nColumnas = 0;
  std::vector<PValor> valores;
  TIndiceReunion filas;

  // Keeps every row of stmt, keyed by its column nClave: SQLITE_DONE, CC_OTRO_PLAN for a key
  // SQLite's affinities would compare or too many values to hold, or SQLite's error code.
  int Lee(sqlite3_stmt* stmt, int nClave, bool bTexto) {
    nColumnas = sqlite3_column_count(stmt);
    TClaveReunion clave;
    quint32 nFila = 0;
    int nPaso;
    while ((nPaso = sqlite3_step(stmt)) == SQLITE_ROW) {
      if (valores.size() >= CC_VALORES_EN_MEMORIA) return CC_OTRO_PLAN;
      for (int i = 0; i < nColumnas; ++i) {
        valores.emplace_back(sqlite3_value_dup(sqlite3_column_value(stmt, i)));
        if (!valores.back()) return SQLITE_NOMEM;
      }
      switch (ClaveDeReunion(sqlite3_column_value(stmt, nClave), bTexto, clave)) {
        case TClave::Nula: break;
        case TClave::Valida: filas.Agrega(clave, bTexto, nFila); break;
        case TClave::Otra: return CC_OTRO_PLAN;
      }
      ++nFila;
    }
    if (nPaso != SQLITE_DONE) return nPaso;
    filas.Termina();
    return SQLITE_DONE;
  }

  sqlite3_value* Valor(quint32 nFila, int nColumna) const {
    return valores[size_t(nFila) * size_t(nColumnas) + size_t(nColumna)].get();
  }
};

}  // namespace ado::jet
