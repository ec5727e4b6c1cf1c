/*
 * Computes GROUP BY queries whose keys are bare columns and whose aggregates are COUNT and SUM by
 * hashing their rows rather than through SQLite's sort. PlanAgrupacionHash checks a one-part
 * query's shape and turns a clone of it into an ungrouped row query of the keys followed by the
 * aggregate arguments, noting what each output column takes. AgrupaPorHash then steps those rows
 * and encodes each row's keys with AgregaClave. It finds or opens the row's group in TGrupos, with
 * key texts held in a TArena, and updates its counts and sums. At the end it sorts the groups into
 * SQLite's key order and inserts one row per group. AgrupaAparte instead rewrites a query to read
 * a kept grouping, aliased jet_agrupada, which it groups again.
 */
#include "ado/jet/AgrupacionHash.h"

#include "ado/jet/ReglaAgrupacion.h"
#include "ado/jet/SumaJet.h"
#include "ado/jet/TextoJet.h"

#include <sqlite3.h>
#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace ado::jet {

namespace {

using TClase = TExpresion::TClase;
using TSalida = TAgrupacionHash::TSalida;

const QLatin1String CC_AGRUPADA("jet_agrupada");

// Matches case-insensitively, and only calls with exactly one argument; a call with none or two is
// not taken as that function.
bool EsFuncion(const TExpresion& e, const char* sNombre) {
  return e.clase == TClase::Funcion && e.sTexto.compare(QLatin1String(sNombre), Qt::CaseInsensitive) == 0 &&
         e.hijos.size() == 1;
}

// The key an output column shows: a group column, bare or by its spelling.
int ClaveMostrada(const TExpresion& e, const TSelect& select) {
  // A key wrapped in JET_GRAFIA counts as the key itself; a negative result means the expression
  // is no group column.
  return IndiceEnGrupo(EsFuncion(e, "JET_GRAFIA") ? *e.hijos[0] : e, select);
}

bool SelectAgrupable(const TSelect& select, bool bSinGrupos = false) {
  // bSinGrupos lets a query with no GROUP BY through, as one group of every row.
  if (select.bDistinct || select.nTop > 0 || select.pTeniendo || (select.agrupaPor.empty() && !bSinGrupos)) return false;
  // Computed keys are refused: the hashed rows carry each key as a plain column.
  for (const auto& grupo : select.agrupaPor)
    if (grupo->clase != TClase::Columna) return false;
  for (const TElementoSelect& elemento : select.elementos) {
    if (elemento.bEstrella || !elemento.pExpresion) return false;
    const TExpresion& e = *elemento.pExpresion;
    // Every output must be a shown key, COUNT or SUM; anything else leaves the grouping to SQLite.
    if (ClaveMostrada(e, select) < 0 && !EsFuncion(e, "COUNT") && !EsFuncion(e, "SUM")) return false;
  }
  return true;
}

// A key value as SQLite gave it, kept past the row; texts and blobs as bytes of the
// grouping's arena, so that a new group costs no allocation of its own.
struct TValor {
  // nTipo decides which fields hold the value: n for integers, d for floats, nInicio and nLargo
  // (into the arena) for texts and blobs.
  int nTipo = SQLITE_NULL;
  qint64 n = 0;
  double d = 0;
  size_t nInicio = 0;
  size_t nLargo = 0;
};

class TArena {
 public:
  // The view points into F_s, so a later Guarda may move it; use it before the next Guarda.
  std::string_view Bytes(const TValor& v) const { return std::string_view(F_s).substr(v.nInicio, v.nLargo); }
  // Only appends: a key's earlier bytes stay in the arena unused when it is stored again.
  void Guarda(TValor& v, const char* p, size_t n) {
    v.nInicio = F_s.size();
    v.nLargo = n;
    F_s.append(p, n);
  }

 private:
  std::string F_s;
};

bool EsBytes(int nTipo) { return nTipo == SQLITE_TEXT || nTipo == SQLITE_BLOB; }

std::string_view BytesDeValor(sqlite3_value* valor, int nTipo) {
  // The text is fetched before sqlite3_value_bytes, so the length is that of this UTF-8 form.
  const void* p = nTipo == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(valor)) : sqlite3_value_blob(valor);
  return std::string_view(static_cast<const char*>(p), size_t(sqlite3_value_bytes(valor)));
}

TValor LeeValor(sqlite3_value* valor, TArena& arena) {
  TValor v;
  v.nTipo = sqlite3_value_type(valor);
  if (v.nTipo == SQLITE_INTEGER) v.n = sqlite3_value_int64(valor);
  if (v.nTipo == SQLITE_FLOAT) v.d = sqlite3_value_double(valor);
  if (EsBytes(v.nTipo)) {
    const std::string_view s = BytesDeValor(valor, v.nTipo);
    arena.Guarda(v, s.data(), s.size());
  }
  return v;
}

void Agrega(TInsercionPorLotes& insercion, const TValor& v, const TArena& arena) {
  switch (v.nTipo) {
    case SQLITE_INTEGER: insercion.Entero(v.n); break;
    case SQLITE_FLOAT: insercion.Real(v.d); break;
    case SQLITE_TEXT: insercion.Texto(arena.Bytes(v)); break;
    case SQLITE_BLOB: insercion.Blob(arena.Bytes(v)); break;
    // Null, and any type not listed above, is inserted as Null.
    default: insercion.Nulo(); break;
  }
}

// SQLite's order of values: Null, numbers, texts (by their collation), blobs.
int Compara(const TValor& a, const TValor& b, bool bJet, const TArena& arena) {
  // Ranks: Null 0, integers and floats 1, texts 2, blobs 3; a lower rank sorts first.
  auto Rango = [](int nTipo) { return nTipo == SQLITE_NULL ? 0 : nTipo == SQLITE_TEXT ? 2 : nTipo == SQLITE_BLOB ? 3 : 1; };
  const int nRangoA = Rango(a.nTipo), nRangoB = Rango(b.nTipo);
  if (nRangoA != nRangoB) return nRangoA < nRangoB ? -1 : 1;
  switch (nRangoA) {
    case 0: return 0;
    case 1:
      // Two integers compare exactly; a mixed pair compares as doubles, e.g. 3 against 2.5 gives
      // 3.0 > 2.5, so 1.
      if (a.nTipo == SQLITE_INTEGER && b.nTipo == SQLITE_INTEGER) return a.n < b.n ? -1 : a.n > b.n ? 1 : 0;
      {
        const double da = a.nTipo == SQLITE_INTEGER ? double(a.n) : a.d, db = b.nTipo == SQLITE_INTEGER ? double(b.n) : b.d;
        return da < db ? -1 : da > db ? 1 : 0;
      }
    case 2:
      // Texts of a JET key go by the JET collation; other texts fall through to the byte
      // comparison blobs use.
      if (bJet) return ComparaJet(arena.Bytes(a).data(), int(a.nLargo), arena.Bytes(b).data(), int(b.nLargo));
      [[fallthrough]];
    default: return arena.Bytes(a).compare(arena.Bytes(b));
  }
}

template <typename T>
void AgregaBytes(std::string& clave, const T& valor) {
  // Raw host bytes: the keys are only compared with each other within one run, never ordered or
  // stored.
  clave.append(reinterpret_cast<const char*>(&valor), sizeof valor);
}

}  // namespace

void AgregaClaveValor(std::string& clave, int nTipo, qint64 n, double d, std::string_view s, bool bJet) {
  switch (nTipo) {
    // A leading tag per kind keeps values of different kinds from ever sharing bytes.
    case SQLITE_NULL: clave += 'n'; return;
    case SQLITE_INTEGER:
      clave += 'i';
      AgregaBytes(clave, n);
      return;
    case SQLITE_FLOAT: {
      // A float with a whole value in qint64 range is written as that integer, so 1.0 and 1 both
      // give 'i' and the bytes of 1, while 2.5 gives 'r'; -0.0 becomes 0. The 9.2e18 bound keeps
      // the cast under 2^63.
      if (d >= -9.2e18 && d <= 9.2e18 && double(qint64(d)) == d) {
        clave += 'i';
        AgregaBytes(clave, qint64(d));
      } else {
        clave += 'r';
        AgregaBytes(clave, d);
      }
      return;
    }
    default: {
      const bool bTexto = nTipo == SQLITE_TEXT;
      // 'j' for texts under the JET collation, 't' for other texts, 'b' for blobs.
      clave += bTexto && bJet ? 'j' : bTexto ? 't' : 'b';
      const size_t nInicio = clave.size();
      // A placeholder length, patched after the body is written; it keeps consecutive keys apart,
      // so ("ab","c") and ("a","bc") differ.
      AgregaBytes(clave, quint32(0));
      if (bTexto && bJet)
        AgregaClaveJet(clave, s.data(), int(s.size()));
      else
        clave.append(s);
      // The length counts the four bytes of the field itself too.
      const quint32 nLargo = quint32(clave.size() - nInicio);
      std::memcpy(clave.data() + nInicio, &nLargo, sizeof nLargo);
    }
  }
}

void AgregaClave(std::string& clave, sqlite3_value* valor, bool bJet) {
  const int nTipo = sqlite3_value_type(valor);
  // Only the field that matches the type is read from the value; the others pass as zero or empty.
  AgregaClaveValor(clave, nTipo, nTipo == SQLITE_INTEGER ? qint64(sqlite3_value_int64(valor)) : 0,
                   nTipo == SQLITE_FLOAT ? sqlite3_value_double(valor) : 0,
                   EsBytes(nTipo) ? BytesDeValor(valor, nTipo) : std::string_view(), bJet);
}

namespace {

// The groups, each row of a vector one group (keys and arguments nClaves or nArgumentos
// apart), found by their keys' bytes through an open-addressing table: many groups of few
// rows cost no allocation each.
class TGrupos {
 public:
  TGrupos(int nClaves, int nArgumentos) : F_nClaves(size_t(nClaves)), F_nArgumentos(size_t(nArgumentos)) {}

  // Each group pushes exactly one hash, so this is the number of groups.
  size_t Cuantos() const { return F_hashes.size(); }

  // The group of clave; bNuevo when it starts here (its keys still to be set).
  size_t Busca(const std::string& clave, bool& bNuevo) {
    // Grows before inserting, so the table stays at most half full and the probe below always
    // meets a free slot. The first call grows it from 0 to 64 entries; sizes stay powers of two,
    // which the mask needs.
    if (2 * (Cuantos() + 1) > F_tabla.size()) Crece();
    const size_t nHash = std::hash<std::string_view>{}(clave);
    const size_t nMascara = F_tabla.size() - 1;
    // Linear probing from the hash's slot, wrapping around through the mask.
    for (size_t i = nHash & nMascara;; i = (i + 1) & nMascara) {
      const quint32 nEntrada = F_tabla[i];
      if (nEntrada == 0) {
        const size_t g = Cuantos();
        // Slots hold the group number plus one, because 0 marks a free slot.
        F_tabla[i] = quint32(g + 1);
        F_hashes.push_back(nHash);
        F_inicios.push_back(F_bytesClaves.size());
        // A new group extends every parallel vector by its share: its key bytes, nClaves values,
        // one row count, nArgumentos counts and sums.
        F_bytesClaves += clave;
        F_claves.resize(F_claves.size() + F_nClaves);
        F_filas.push_back(0);
        F_cuentas.resize(F_cuentas.size() + F_nArgumentos);
        F_sumas.resize(F_sumas.size() + F_nArgumentos, TSumaJet{});
        bNuevo = true;
        return g;
      }
      const size_t g = nEntrada - 1;
      // The stored hash is compared first, so the key bytes are compared only on a likely match.
      if (F_hashes[g] == nHash && ClaveDe(g) == clave) {
        bNuevo = false;
        return g;
      }
    }
  }

  TValor& Clave(size_t g, size_t i) { return F_claves[g * F_nClaves + i]; }
  const TValor& Clave(size_t g, size_t i) const { return F_claves[g * F_nClaves + i]; }
  qint64& Filas(size_t g) { return F_filas[g]; }
  qint64 Filas(size_t g) const { return F_filas[g]; }
  qint64& Cuenta(size_t g, size_t n) { return F_cuentas[g * F_nArgumentos + n]; }
  qint64 Cuenta(size_t g, size_t n) const { return F_cuentas[g * F_nArgumentos + n]; }
  TSumaJet& Suma(size_t g, size_t n) { return F_sumas[g * F_nArgumentos + n]; }
  const TSumaJet& Suma(size_t g, size_t n) const { return F_sumas[g * F_nArgumentos + n]; }

 private:
  std::string_view ClaveDe(size_t g) const {
    // Group g's key bytes run from its start to the next group's start, or to the end for the last
    // group.
    const size_t nFin = g + 1 < F_inicios.size() ? F_inicios[g + 1] : F_bytesClaves.size();
    return std::string_view(F_bytesClaves).substr(F_inicios[g], nFin - F_inicios[g]);
  }
  void Crece() {
    // Rebuilds the doubled table from the stored hashes, without hashing any key again.
    F_tabla.assign(std::max<size_t>(64, 2 * F_tabla.size()), 0);
    const size_t nMascara = F_tabla.size() - 1;
    for (size_t g = 0; g < Cuantos(); ++g) {
      size_t i = F_hashes[g] & nMascara;
      while (F_tabla[i] != 0) i = (i + 1) & nMascara;
      F_tabla[i] = quint32(g + 1);
    }
  }

  const size_t F_nClaves, F_nArgumentos;
  std::vector<quint32> F_tabla;  // group + 1, 0 where free
  std::vector<size_t> F_hashes;
  std::vector<size_t> F_inicios;
  std::string F_bytesClaves;
  // nClaves values per group: the key as shown, set by its first row.
  std::vector<TValor> F_claves;
  std::vector<qint64> F_filas;
  std::vector<qint64> F_cuentas;  // per argument: its values that are not Null
  std::vector<TSumaJet> F_sumas;  // per argument
};

}  // namespace

std::optional<TAgrupacionHash> PlanAgrupacionHash(const TConsulta& consulta, bool bSinGrupos) {
  // Only one part (no UNION), no ORDER BY and no pTransforma.
  if (consulta.partes.size() != 1 || !consulta.orden.empty() || consulta.pTransforma) return std::nullopt;
  const TSelect& select = consulta.partes.front();
  if (!SelectAgrupable(select, bSinGrupos)) return std::nullopt;
  TAgrupacionHash plan;
  plan.nClaves = int(select.agrupaPor.size());
  // The plan works on a clone; the caller's query is left as it is.
  plan.pFilas = Clona(consulta);
  TSelect& filas = plan.pFilas->partes.front();
  std::vector<TElementoSelect> elementos;
  // The keys come first, in GROUP BY order, so row column i is key i.
  for (auto& grupo : filas.agrupaPor) elementos.push_back({std::move(grupo), false, {}, {}});
  int nArgumento = 0;
  for (const TElementoSelect& elemento : filas.elementos) {
    const TExpresion& e = *elemento.pExpresion;
    // Looked up in the original select, because the clone's grouping terms were moved out above.
    const int nClave = ClaveMostrada(e, select);
    if (nClave >= 0) {
      plan.salidas.push_back({TSalida::TClase::Clave, nClave});
    } else if (EsConteoDeFilas(e)) {
      plan.salidas.push_back({TSalida::TClase::Filas, 0});
    } else {
      // Each COUNT or SUM takes the next argument column after the keys. For SELECT a, SUM(x),
      // COUNT(y) … GROUP BY a the rows are a, x, y and the outputs are Clave 0, Suma 0, Valores 1.
      plan.salidas.push_back({EsFuncion(e, "SUM") ? TSalida::TClase::Suma : TSalida::TClase::Valores, nArgumento++});
      elementos.push_back({Clona(*e.hijos[0]), false, {}, {}});
    }
  }
  filas.elementos = std::move(elementos);
  // Without GROUP BY the row query returns every row, for the hashing to group.
  filas.agrupaPor.clear();
  return plan;
}

namespace {

// A column of the kept grouping, qualified by its alias jet_agrupada.
std::unique_ptr<TExpresion> ColumnaAgrupada(const QString& sColumna) { return NuevaColumna(CC_AGRUPADA, sColumna); }

// SUM of a column of the kept grouping: it gives back each group's one value exactly.
std::unique_ptr<TExpresion> SumaAgrupada(const QString& sColumna) {
  return NuevaFuncion(QStringLiteral("SUM"), ColumnaAgrupada(sColumna));
}

}  // namespace

bool AgrupaAparte(TConsulta& consulta, const std::function<QStringList()>& Nombres) {
  if (consulta.partes.size() != 1 || consulta.pTransforma) return false;
  TSelect& select = consulta.partes.front();
  if (!SelectAgrupable(select)) return false;
  for (const TOrden& orden : consulta.orden)
    if (IndiceEnGrupo(*orden.pExpresion, select) < 0 && !EsFuncion(*orden.pExpresion, "COUNT") &&
        !EsFuncion(*orden.pExpresion, "SUM"))
      return false;
  const QStringList nombres = Nombres();
  // Every check is done before anything is moved, so a false result leaves the query untouched.
  if (nombres.size() != qsizetype(select.elementos.size())) return false;

  // The kept grouping: every key, then every aggregate the query shows or orders by.
  TSelect agrupada;
  // FROM and WHERE move into the kept grouping; the outer select reads only that.
  agrupada.fuentes = std::move(select.fuentes);
  agrupada.pDonde = std::move(select.pDonde);
  TSelect exterior;
  for (size_t i = 0; i < select.agrupaPor.size(); ++i) {
    const QString sClave = QStringLiteral("jet_k%1").arg(i + 1);
    exterior.agrupaPor.push_back(ColumnaAgrupada(sClave));
    agrupada.elementos.push_back({Clona(*select.agrupaPor[i]), false, {}, sClave});
  }
  auto Agregado = [&](const TExpresion& e) {
    // Named by position in the kept grouping, so with two keys the first aggregate is jet_a3 and
    // names never repeat.
    const QString sColumna = QStringLiteral("jet_a%1").arg(agrupada.elementos.size() + 1);
    agrupada.elementos.push_back({Clona(e), false, {}, sColumna});
    return SumaAgrupada(sColumna);
  };
  // The query groups the kept rows again, one per group, so that its ORDER BY sorts what a
  // grouping gives, ties included, as the query over the rows would.
  for (qsizetype i = 0; i < nombres.size(); ++i) {
    const TExpresion& e = *select.elementos[size_t(i)].pExpresion;
    const int nClave = ClaveMostrada(e, select);
    exterior.elementos.push_back(
        {nClave >= 0 ? ColumnaAgrupada(QStringLiteral("jet_k%1").arg(nClave + 1)) : Agregado(e), false, {}, nombres[i]});
  }
  for (TOrden& orden : consulta.orden) {
    const int nClave = IndiceEnGrupo(*orden.pExpresion, select);
    orden.pExpresion = nClave >= 0 ? ColumnaAgrupada(QStringLiteral("jet_k%1").arg(nClave + 1)) : Agregado(*orden.pExpresion);
  }
  // The grouping terms move last, because the clones and index lookups above still read them.
  for (auto& grupo : select.agrupaPor) agrupada.agrupaPor.push_back(std::move(grupo));
  auto fuente = std::make_unique<TFuente>();
  fuente->clase = TFuente::TClase::Derivada;
  fuente->sAlias = CC_AGRUPADA;
  fuente->pConsulta = std::make_unique<TConsulta>();
  fuente->pConsulta->partes.push_back(std::move(agrupada));
  exterior.fuentes.push_back(std::move(fuente));
  select = std::move(exterior);
  return true;
}

// A grouping that keeps more than half of its first rows as groups is left to SQLite: its
// inserts would cost as much as the sort that hashing saves. One over a large table whose
// first rows are nearly all groups of their own (the union of all operations) is left
// sooner: a back office of 100 thousand operations would hash two thirds of them first.
bool ReducePoco(qint64 nFilas, qint64 nGrupos, bool bTablaGrande) {
  // With a large table, at row 8192 it gives up with 8064 groups or more (64·8064 = 63·8192).
  // Otherwise at row 65536 it gives up with more than 32768. Each test runs only at exactly that
  // row count, with the groups of the rows before it.
  return (bTablaGrande && nFilas == CC_FILAS_PRIMERA_PRUEBA && 64 * nGrupos >= 63 * nFilas) ||
         (nFilas == CC_FILAS_DE_PRUEBA && 2 * nGrupos > nFilas);
}

bool AgregaSuma(TInsercionPorLotes& insercion, const TSumaJet& suma) {
  const TSumaJet::TTotal total = suma.Total();
  switch (total.clase) {
    case TSumaJet::TTotal::TClase::Entero: insercion.Entero(total.n); break;
    case TSumaJet::TTotal::TClase::Real: insercion.Real(total.d); break;
    // A Decimal total is inserted as the blob of its Clave().
    case TSumaJet::TTotal::TClase::Decimal: insercion.Blob(total.decimal.Clave()); break;
    case TSumaJet::TTotal::TClase::Nulo: insercion.Nulo(); break;
    case TSumaJet::TTotal::TClase::Desborda: return false;
  }
  return true;
}

int AgrupaPorHash(IFilasJet& filas, const TAgrupacionHash& plan, bool bTablaGrande, TInsercionPorLotes& insercion,
                  qint64& nGrupos) {
  const int nClaves = plan.nClaves;
  // The columns after the keys are the arguments, in the plan's argument order.
  const int nArgumentos = filas.Columnas() - nClaves;
  std::vector<bool> clavesJet;
  // Each key's collation is fixed once, from the row source's Texto.
  for (int i = 0; i < nClaves; ++i) clavesJet.push_back(filas.Texto(i));
  TGrupos grupos(nClaves, nArgumentos);
  TArena arena;
  std::string clave;
  int nPaso;
  qint64 nFilas = 0;
  while ((nPaso = filas.Paso()) == SQLITE_ROW) {
    // Tested before the row is grouped, so giving up inserts nothing.
    if (ReducePoco(++nFilas, qint64(grupos.Cuantos()), bTablaGrande)) return CC_REDUCE_POCO;
    clave.clear();
    // One reused buffer holds the row's key bytes.
    for (int i = 0; i < nClaves; ++i) AgregaClave(clave, filas.Valor(i), clavesJet[size_t(i)]);
    bool bNuevo = false;
    const size_t g = grupos.Busca(clave, bNuevo);
    ++grupos.Filas(g);
    for (int i = 0; i < nClaves; ++i) {
      TValor& actual = grupos.Clave(g, size_t(i));
      sqlite3_value* valor = filas.Valor(i);
      if (bNuevo) {
        actual = LeeValor(valor, arena);
        continue;
      }
      // A group shows its smallest spelling in binary order: min(x COLLATE BINARY).
      const int nTipo = sqlite3_value_type(valor);
      // Only a text or blob of the group's own type can replace its spelling. Numbers and Nulls
      // keep their first value. Under JET, "abc" then "ABC" keeps "ABC", since 'A' (0x41) sorts
      // before 'a'.
      if (!EsBytes(nTipo) || nTipo != actual.nTipo) continue;
      const std::string_view s = BytesDeValor(valor, nTipo);
      // The comparison ends before Guarda appends, so the view it reads is still valid.
      if (s < arena.Bytes(actual)) arena.Guarda(actual, s.data(), s.size());
    }
    for (const TSalida& salida : plan.salidas) {
      // COUNT of an argument counts only its non-Null values.
      if (salida.clase == TSalida::TClase::Valores && sqlite3_value_type(filas.Valor(nClaves + salida.n)) != SQLITE_NULL)
        ++grupos.Cuenta(g, size_t(salida.n));
      // A value the sum refuses ends the grouping with SQLITE_MISMATCH; nothing has been inserted
      // yet.
      if (salida.clase == TSalida::TClase::Suma && !grupos.Suma(g, size_t(salida.n)).Agrega(filas.Valor(nClaves + salida.n)))
        return SQLITE_MISMATCH;
    }
  }
  // A failed step's own code is returned.
  if (nPaso != SQLITE_DONE) return nPaso;
  // The groups leave in the order of their keys, as SQLite's grouping sorts them.
  std::vector<size_t> orden(grupos.Cuantos());
  for (size_t i = 0; i < orden.size(); ++i) orden[i] = i;
  // Key by key through Compara; the first key that differs decides.
  std::sort(orden.begin(), orden.end(), [&](size_t a, size_t b) {
    for (int i = 0; i < nClaves; ++i)
      if (const int n = Compara(grupos.Clave(a, size_t(i)), grupos.Clave(b, size_t(i)), clavesJet[size_t(i)], arena))
        return n < 0;
    return false;
  });
  for (const size_t g : orden) {
    for (const TSalida& salida : plan.salidas) {
      switch (salida.clase) {
        case TSalida::TClase::Clave: Agrega(insercion, grupos.Clave(g, size_t(salida.n)), arena); break;
        case TSalida::TClase::Filas: insercion.Entero(grupos.Filas(g)); break;
        case TSalida::TClase::Valores: insercion.Entero(grupos.Cuenta(g, size_t(salida.n))); break;
        case TSalida::TClase::Suma:
          if (!AgregaSuma(insercion, grupos.Suma(g, size_t(salida.n)))) return CC_DESBORDA;
      }
    }
    // Any result but SQLITE_DONE from a row or from Termina is returned as is.
    if ((nPaso = insercion.Fila()) != SQLITE_DONE) return nPaso;
  }
  if ((nPaso = insercion.Termina()) != SQLITE_DONE) return nPaso;
  // nGrupos is set only when every group was inserted.
  nGrupos = qint64(grupos.Cuantos());
  return SQLITE_DONE;
}

}  // namespace ado::jet
