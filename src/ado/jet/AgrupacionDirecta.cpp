/*
 * Groups a query's rows directly, without SQLite, when the query has a narrow shape: one SELECT
 * that groups either one table or a UNION ALL of plain column reads, with conditions that only
 * compare columns with literals. PlanDirecto checks that shape from the query text. Disena then
 * resolves the column names against the catalog's types and compiles the conditions.
 * AgrupaDirectamente reads the rows through LeeFilas and turns each cell into the value SQLite
 * would store. It filters rows with three-valued logic and keeps them in a block arena. It then
 * sorts them into SQLite's key order and inserts one row per group. CC_OTRO_PLAN tells the caller
 * to take another plan, and CC_REDUCE_POCO tells it that hashing would not have been chosen.
 */
#include "ado/jet/AgrupacionDirecta.h"

#include "ado/LectorTabla.h"
#include "ado/jet/AgrupacionHash.h"
#include "ado/jet/ReglaAgrupacion.h"
#include "ado/jet/SumaJet.h"
#include "ado/jet/TextoJet.h"

#include <sqlite3.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace ado::jet {

namespace {

using TClase = TExpresion::TClase;
using TSalida = TAgrupacionHash::TSalida;

// ----- The shape, from the query's text -----

bool EsColumna(const TExpresion* e) { return e && e->clase == TClase::Columna; }
bool EsLiteral(const TExpresion* e) { return e && (e->clase == TClase::Numero || e->clase == TClase::Texto); }

// The index of each operator in this array is the one that CC_CIERTA's rows and CC_VOLTEADA use,
// so the order must not change.
const char* const CC_COMPARACIONES[] = {"=", "<>", "<", "<=", ">", ">="};

// Gives 0 to 5 for a comparison operator and -1 for anything else, such as AND, OR or arithmetic.
int Comparacion(const QString& sOperador) {
  for (int i = 0; i < 6; ++i)
    if (sOperador == QLatin1String(CC_COMPARACIONES[i])) return i;
  return -1;
}

// Comparisons of a column with a literal, IS NULL of a column, joined by AND, OR and NOT.
bool CondicionSimple(const TExpresion& e) {
  switch (e.clase) {
    case TClase::Binario: {
      // Any other binary must be a comparison with a column on one side and a literal on the
      // other, in either order, so both x < 5 and 5 < x qualify.
      if (e.sTexto == QLatin1String("AND") || e.sTexto == QLatin1String("OR"))
        return CondicionSimple(*e.hijos[0]) && CondicionSimple(*e.hijos[1]);
      const TExpresion* a = e.hijos[0].get();
      const TExpresion* b = e.hijos[1].get();
      return Comparacion(e.sTexto) >= 0 && ((EsColumna(a) && EsLiteral(b)) || (EsLiteral(a) && EsColumna(b)));
    }
    case TClase::Unario: return e.sTexto == QLatin1String("NOT") && CondicionSimple(*e.hijos[0]);
    case TClase::EsNulo: return EsColumna(e.hijos[0].get());
    default: return false;
  }
}

// Accepts only a number whose text is all digits; a sign, a point or an exponent makes it fail,
// and the query then takes another plan.
bool EsEnteroLiteral(const TExpresion& e) {
  return e.clase == TClase::Numero && !e.sTexto.isEmpty() &&
         std::all_of(e.sTexto.begin(), e.sTexto.end(), [](QChar c) { return c.isDigit(); });
}

// An aggregate's argument: a column, or IIF of a simple condition between two whole numbers
// (the conditional counts SUM(IIF(condition, 1, 0))).
bool ArgumentoSimple(const TExpresion& e) {
  if (e.clase == TClase::Columna) return true;
  return e.clase == TClase::Funcion && MismoNombre(e.sTexto, QLatin1String("IIF")) && e.hijos.size() == 3 &&
         CondicionSimple(*e.hijos[0]) && EsEnteroLiteral(*e.hijos[1]) && EsEnteroLiteral(*e.hijos[2]);
}

// SELECT columns FROM one table [WHERE a simple condition].
bool LecturaSimple(const TSelect& select) {
  // Rejects DISTINCT, DISTINCTROW, TOP, GROUP BY and HAVING, and any FROM that is not exactly one
  // plain table.
  if (select.bDistinct || select.bDistinctRow || select.nTop > 0 || !select.agrupaPor.empty() || select.pTeniendo ||
      select.fuentes.size() != 1 || select.fuentes.front()->clase != TFuente::TClase::Tabla)
    return false;
  if (select.pDonde && !CondicionSimple(*select.pDonde)) return false;
  return std::all_of(select.elementos.begin(), select.elementos.end(),
                     [](const TElementoSelect& e) { return !e.bEstrella && EsColumna(e.pExpresion.get()); });
}

// The grouping's rows (keys, then the aggregates' arguments) when the query has the shape.
std::optional<TAgrupacionHash> PlanDirecto(const TConsulta& consulta) {
  // The direct path handles a single SELECT with no ORDER BY and no TRANSFORM; the plan's pFilas
  // is the query that produces the grouping's rows.
  if (consulta.partes.size() != 1 || !consulta.orden.empty() || consulta.pTransforma) return std::nullopt;
  auto plan = PlanAgrupacionHash(consulta, true);
  if (!plan) return std::nullopt;
  const TSelect& filas = plan->pFilas->partes.front();
  if (filas.fuentes.size() != 1 || (filas.pDonde && !CondicionSimple(*filas.pDonde))) return std::nullopt;
  for (const TElementoSelect& e : filas.elementos)
    if (!ArgumentoSimple(*e.pExpresion)) return std::nullopt;
  const TFuente& fuente = *filas.fuentes.front();
  if (fuente.clase == TFuente::TClase::Tabla) return plan;
  if (fuente.clase != TFuente::TClase::Derivada) return std::nullopt;
  const TConsulta& partes = *fuente.pConsulta;
  // A false entry in unionesTodas is a plain UNION, which removes duplicates; this path never does
  // that, so such a query is rejected.
  if (!partes.orden.empty() || partes.pTransforma ||
      std::find(partes.unionesTodas.begin(), partes.unionesTodas.end(), false) != partes.unionesTodas.end() ||
      !std::all_of(partes.partes.begin(), partes.partes.end(), LecturaSimple))
    return std::nullopt;
  return plan;
}

// Collects the upper-cased names of the tables a direct grouping reads: the table itself, or the
// single table of each union part.
void TablasLeidas(const TFuente& fuente, QSet<QString>& tablas) {
  if (fuente.clase == TFuente::TClase::Tabla) tablas.insert(fuente.sNombre.toUpper());
  if (fuente.clase == TFuente::TClase::Derivada)
    for (const TSelect& parte : fuente.pConsulta->partes) TablasLeidas(*parte.fuentes.front(), tablas);
}

// Declared ahead because ReuneTablas and ReuneTablasFuente call each other.
void ReuneTablas(const TConsulta& consulta, QSet<QString>& agrupadas, QSet<QString>& otras);

// A plain table source counts as read outside a direct grouping; derived queries and both sides of
// a join are searched in turn.
void ReuneTablasFuente(const TFuente& fuente, QSet<QString>& agrupadas, QSet<QString>& otras) {
  switch (fuente.clase) {
    case TFuente::TClase::Tabla: otras.insert(fuente.sNombre.toUpper()); break;
    case TFuente::TClase::Derivada: ReuneTablas(*fuente.pConsulta, agrupadas, otras); break;
    case TFuente::TClase::Union:
      ReuneTablasFuente(*fuente.pIzquierda, agrupadas, otras);
      ReuneTablasFuente(*fuente.pDerecha, agrupadas, otras);
      break;
  }
}

// A query grouped directly puts its tables into agrupadas and stops. Any other query walks its
// FROM sources and the subqueries in its expressions. The lambda only reads, and
// RecorreExpresiones takes a non-const query, hence the const_cast.
void ReuneTablas(const TConsulta& consulta, QSet<QString>& agrupadas, QSet<QString>& otras) {
  if (AgrupaDirecto(consulta)) {
    TablasLeidas(*consulta.partes.front().fuentes.front(), agrupadas);
    return;
  }
  for (const TSelect& select : consulta.partes)
    for (const auto& fuente : select.fuentes) ReuneTablasFuente(*fuente, agrupadas, otras);
  RecorreExpresiones(const_cast<TConsulta&>(consulta), [&](std::unique_ptr<TExpresion>& e) {
    if (e->pConsulta) ReuneTablas(*e->pConsulta, agrupadas, otras);
  });
}

// ----- Values, as SQLite holds them once stored in a column of their type -----

struct TValor {
  // SQLite storage class; n holds an integer, d a real, and s views a text's or blob's bytes
  // without owning them.
  int nTipo = SQLITE_NULL;
  qint64 n = 0;
  double d = 0;
  std::string_view s;
};

// Integers and reals share one rank, so SQLite orders them against each other by value.
bool EsNumero(int nTipo) { return nTipo == SQLITE_INTEGER || nTipo == SQLITE_FLOAT; }

// Gives 0 for Null, 1 for numbers, 2 for text and 3 for blobs, which is the order in which SQLite
// sorts storage classes.
int Rango(int nTipo) {
  return nTipo == SQLITE_NULL ? 0 : EsNumero(nTipo) ? 1 : nTipo == SQLITE_TEXT ? 2 : 3;
}

// A cell as its column's affinity stores it: integers and dates, Currency and Decimal keep a
// whole real as an integer, Single and Double keep reals; NaN is Null.
TValor ValorDeCelda(const TCelda& celda, TTipoJet tipo) {
  TValor v;
  switch (celda.eClase) {
    case TClaseCelda::Nulo: break;
    case TClaseCelda::Entero:
      // In a Double column a whole number becomes a real: 3 is stored as 3.0.
      if (tipo == TTipoJet::Doble) {
        v.nTipo = SQLITE_FLOAT;
        v.d = double(celda.nEntero);
      } else {
        v.nTipo = SQLITE_INTEGER;
        v.n = celda.nEntero;
      }
      break;
    case TClaseCelda::Real: {
      const double d = celda.dReal;
      if (std::isnan(d)) break;
      // For every other type (integers, dates, Currency, Decimal) a whole real becomes an integer:
      // 12.0 gives 12, while 12.5 stays a real. The range test comes first so that the cast to
      // qint64 is never out of range.
      const bool bAEntero = tipo != TTipoJet::Doble && tipo != TTipoJet::Texto && tipo != TTipoJet::Valor;
      if (bAEntero && d > -9223372036854775808.0 && d < 9223372036854775808.0 && double(qint64(d)) == d) {
        v.nTipo = SQLITE_INTEGER;
        v.n = qint64(d);
      } else {
        v.nTipo = SQLITE_FLOAT;
        v.d = d;
      }
      break;
    }
    case TClaseCelda::Texto:
    case TClaseCelda::Blob:
      // v.s views the cell's bytes, so the value is usable only while the cell's data is.
      v.nTipo = celda.eClase == TClaseCelda::Texto ? SQLITE_TEXT : SQLITE_BLOB;
      v.s = celda.sDatos;
      break;
  }
  return v;
}

// SQLite's comparison of an integer with a real, exact beyond 2^53.
int ComparaEnteroReal(qint64 n, double d) {
  // A real below -2^63 is less than every integer, and one at or above 2^63 is greater. Otherwise
  // d is truncated to y and compared as an integer, so n = 2^53+1 against d = 2^53 gives 1, where
  // a double comparison would call them equal. When n equals y, the fraction decides: n = 3
  // against 3.5 gives -1, and n = -3 against -3.5 gives 1.
  if (d < -9223372036854775808.0) return 1;
  if (d >= 9223372036854775808.0) return -1;
  const qint64 y = qint64(d);
  if (n != y) return n < y ? -1 : 1;
  const double x = double(n);
  return x < d ? -1 : x > d ? 1 : 0;
}

int ComparaNumeros(const TValor& a, const TValor& b) {
  if (a.nTipo == SQLITE_INTEGER && b.nTipo == SQLITE_INTEGER) return a.n < b.n ? -1 : a.n > b.n ? 1 : 0;
  if (a.nTipo == SQLITE_FLOAT && b.nTipo == SQLITE_FLOAT) return a.d < b.d ? -1 : a.d > b.d ? 1 : 0;
  if (a.nTipo == SQLITE_INTEGER) return ComparaEnteroReal(a.n, b.d);
  // A real on the left is handled by swapping the operands and negating the result.
  return -ComparaEnteroReal(b.n, a.d);
}

int ComparaBytes(std::string_view a, std::string_view b) {
  const int n = a.compare(b);
  return n < 0 ? -1 : n > 0 ? 1 : 0;
}

// SQLite's order of values: Null, numbers, texts (by their collation), blobs.
int Compara(const TValor& a, const TValor& b, bool bJet) {
  const int nRangoA = Rango(a.nTipo), nRangoB = Rango(b.nTipo);
  if (nRangoA != nRangoB) return nRangoA < nRangoB ? -1 : 1;
  switch (nRangoA) {
    case 0: return 0;
    case 1: return ComparaNumeros(a, b);
    case 2:
      if (bJet) return ComparaJet(a.s.data(), int(a.s.size()), b.s.data(), int(b.s.size()));
      [[fallthrough]];
    default: return ComparaBytes(a.s, b.s);
  }
}

// A number's place in the order as an unsigned integer (equal numbers, equal places).
quint64 OrdenNumero(const TValor& v) {
  // Maps a number to an unsigned key whose order is the numeric order. A negative number has its
  // sign bit set, and all its bits are flipped; a non-negative one gets its sign bit set. So -1.0
  // sorts below 0.0, which sorts below 1.0. An integer goes through double, so integers that
  // differ beyond 2^53 can share a place; ComparaFilas settles such ties.
  double d = v.nTipo == SQLITE_INTEGER ? double(v.n) : v.d;
  // -0 == 0 holds, and the assignment replaces -0 with +0, so both get the same bits and the same
  // place.
  if (d == 0) d = 0;  // -0 and 0 are one value
  quint64 n;
  std::memcpy(&n, &d, sizeof n);
  return (n >> 63) ? ~n : n | (quint64(1) << 63);
}

// ----- Conditions of columns and literals, in SQLite's three-valued logic -----

enum class TVerdad { Falsa, Cierta, Nula };

// A compiled condition tree: Y and O have two children, No has one. Compara and EsNulo test one
// value of the array passed to Evalua.
struct TCondicion {
  enum class TClase { Y, O, No, Compara, EsNulo } clase = TClase::Y;
  int nOperador = 0;  // Compara: of CC_COMPARACIONES, the column on the left
  int nValor = 0;     // Compara, EsNulo: the column's place among the values
  // Set for IS NOT NULL.
  bool bNegada = false;
  TValor literal;
  // Literal sets no bytes in literal.s for a text, so Evalua compares against these bytes instead.
  std::string sLiteral;  // a text literal's bytes
  std::vector<TCondicion> hijos;
};

// Y returns at once on Falsa and O on Cierta. Otherwise the result is Nula if either side is Nula,
// and a if not. So Nula AND Falsa is Falsa, and Nula AND Cierta is Nula.
TVerdad Evalua(const TCondicion& c, const TValor* valores) {
  switch (c.clase) {
    case TCondicion::TClase::Y:
    case TCondicion::TClase::O: {
      const bool bY = c.clase == TCondicion::TClase::Y;
      const TVerdad a = Evalua(c.hijos[0], valores);
      if (a == (bY ? TVerdad::Falsa : TVerdad::Cierta)) return a;
      const TVerdad b = Evalua(c.hijos[1], valores);
      if (b == (bY ? TVerdad::Falsa : TVerdad::Cierta)) return b;
      return a == TVerdad::Nula || b == TVerdad::Nula ? TVerdad::Nula : a;
    }
    case TCondicion::TClase::No: {
      const TVerdad a = Evalua(c.hijos[0], valores);
      return a == TVerdad::Nula ? a : a == TVerdad::Cierta ? TVerdad::Falsa : TVerdad::Cierta;
    }
    case TCondicion::TClase::EsNulo:
      // IS NULL is never Nula; bNegada inverts the test for IS NOT NULL.
      return (valores[c.nValor].nTipo == SQLITE_NULL) != c.bNegada ? TVerdad::Cierta : TVerdad::Falsa;
    case TCondicion::TClase::Compara: {
      const TValor& v = valores[c.nValor];
      // A Null column makes any comparison Nula, and callers keep only Cierta rows, so such rows
      // drop out as they would under WHERE.
      if (v.nTipo == SQLITE_NULL) return TVerdad::Nula;
      // The literal is a text under the JET collation or a number, as the column is (checked).
      const int n = c.literal.nTipo == SQLITE_TEXT
                        ? ComparaJet(v.s.data(), int(v.s.size()), c.sLiteral.data(), int(c.sLiteral.size()))
                        : ComparaNumeros(v, c.literal);
      // Rows follow CC_COMPARACIONES; columns are the result -1, 0 or 1 shifted by one. For
      // example, the "<" row {true, false, false} holds only when the column is less, and the "<>"
      // row {true, false, true} holds when the values are unequal.
      static constexpr bool CC_CIERTA[6][3] = {{false, true, false}, {true, false, true},  {true, false, false},
                                               {true, true, false},  {false, false, true}, {false, true, true}};
      return CC_CIERTA[c.nOperador][n + 1] ? TVerdad::Cierta : TVerdad::Falsa;
    }
  }
  return TVerdad::Nula;
}

// A column named in a condition: its place among the values and its type; empty when the
// name is not one the rows give.
struct TColumnaResuelta {
  int nValor;
  TTipoJet tipo;
};
using TResuelve = std::function<std::optional<TColumnaResuelta>(const TExpresion& columna)>;

// A text literal becomes TEXT with its UTF-8 bytes in sTexto. A digit string becomes an integer,
// and empty is returned if toLongLong overflows. Digits with exactly one point, such as "1.5",
// ".5" or "5.", become a real, while a lone "." is excluded. Any other text, such as one with an
// exponent, leaves bOk false and gives empty.
std::optional<TValor> Literal(const TExpresion& e, std::string& sTexto) {
  TValor v;
  if (e.clase == TClase::Texto) {
    sTexto = e.sTexto.toStdString();
    v.nTipo = SQLITE_TEXT;
    return v;
  }
  bool bOk = false;
  const QString& s = e.sTexto;
  const bool bDigitos = !s.isEmpty() && std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
  if (bDigitos) {
    v.nTipo = SQLITE_INTEGER;
    v.n = s.toLongLong(&bOk);
  } else if (s.count(u'.') == 1 && s.size() > 1 &&
             std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit() || c == u'.'; })) {
    v.nTipo = SQLITE_FLOAT;
    v.d = s.toDouble(&bOk);
  }
  return bOk ? std::optional<TValor>(v) : std::nullopt;
}

// The condition over the values Resuelve names; empty when a column or a literal asks for
// other rules (exact numbers, dates, a text beside a number).
std::optional<TCondicion> Compila(const TExpresion& e, const TResuelve& Resuelve) {
  TCondicion c;
  // The expression has already passed CondicionSimple, so a non-comparison binary here can only be
  // AND or OR, and a unary can only be NOT.
  if (e.clase == TClase::Unario || (e.clase == TClase::Binario && Comparacion(e.sTexto) < 0)) {
    c.clase = e.clase == TClase::Unario ? TCondicion::TClase::No
              : e.sTexto == QLatin1String("AND") ? TCondicion::TClase::Y
                                                 : TCondicion::TClase::O;
    for (const auto& hijo : e.hijos) {
      auto h = Compila(*hijo, Resuelve);
      if (!h) return std::nullopt;
      c.hijos.push_back(std::move(*h));
    }
    return c;
  }
  // When the literal comes first, the column is the right child and the operator is flipped so
  // that the column reads as left: 5 < x becomes x > 5, and index 2 maps to 4.
  const bool bLiteralPrimero = e.clase == TClase::Binario && EsLiteral(e.hijos[0].get());
  const auto columna = Resuelve(*e.hijos[bLiteralPrimero ? 1 : 0]);
  if (!columna) return std::nullopt;
  c.nValor = columna->nValor;
  if (e.clase == TClase::EsNulo) {
    c.clase = TCondicion::TClase::EsNulo;
    c.bNegada = e.bNegada;
    return c;
  }
  c.clase = TCondicion::TClase::Compara;
  const auto literal = Literal(*e.hijos[bLiteralPrimero ? 0 : 1], c.sLiteral);
  if (!literal) return std::nullopt;
  c.literal = *literal;
  // Only a Texto column with a text literal, or an Entero or Doble column with a number, compiles.
  // A date column compared with 5, or a text column compared with 5, gives empty and leaves the
  // comparison to SQLite.
  const bool bTexto = columna->tipo == TTipoJet::Texto;
  const bool bNumero = columna->tipo == TTipoJet::Entero || columna->tipo == TTipoJet::Doble;
  if (bTexto != (c.literal.nTipo == SQLITE_TEXT) || (!bTexto && !bNumero)) return std::nullopt;
  static constexpr int CC_VOLTEADA[6] = {0, 1, 4, 5, 2, 3};  // a < c is c > a
  const int nOperador = Comparacion(e.sTexto);
  c.nOperador = bLiteralPrimero ? CC_VOLTEADA[nOperador] : nOperador;
  return c;
}

// ----- The plan with the tables' types -----

// One table of the union: the columns read of it, its condition over them, and which of them
// gives each of the union's columns.
struct TParte {
  // leidas are the column names to read, in order, with tipos parallel to them. filtro indexes
  // leidas. salidas[j] is the leidas index that supplies union column j.
  QString sTabla;
  QStringList leidas;
  std::vector<TTipoJet> tipos;
  std::optional<TCondicion> filtro;
  std::vector<int> salidas;
};

// A key or an argument of the grouping: a union column, or IIF(condicion, nSi, nNo) over them.
struct TValorDeFila {
  // nColumna >= 0 takes that union column as is; -1 means the value is IIF(condicion, nSi, nNo).
  int nColumna = -1;
  std::optional<TCondicion> condicion;
  qint64 nSi = 0, nNo = 0;
};

struct TDiseno {
  std::vector<TParte> partes;
  std::vector<TTipoJet> tipos;      // the union's columns
  std::optional<TCondicion> filtro;  // over the union's columns
  std::vector<TValorDeFila> valores;  // the grouping's keys, then arguments

  // An IIF value is always one of two whole numbers, so it is reported as Entero.
  TTipoJet Tipo(size_t k) const {
    return valores[k].nColumna >= 0 ? tipos[size_t(valores[k].nColumna)] : TTipoJet::Entero;
  }
};

// The column of a table that a name gives, read once.
std::optional<TColumnaResuelta> LeeDeTabla(TParte& parte, const TColumnasTipadas& columnas, const QString& sNombre) {
  for (const TColumnaTipada& columna : columnas) {
    if (!MismoNombre(columna.sNombre, sNombre)) continue;
    const qsizetype i = parte.leidas.indexOf(columna.sNombre);
    if (i >= 0) return TColumnaResuelta{int(i), parte.tipos[size_t(i)]};
    parte.leidas << columna.sNombre;
    parte.tipos.push_back(columna.tipo);
    return TColumnaResuelta{int(parte.leidas.size() - 1), columna.tipo};
  }
  return std::nullopt;
}

// An unqualified column matches any source; a qualified one must name the alias, or the table when
// there is no alias.
bool CalificadorDe(const TExpresion& columna, const TFuente& fuente) {
  const QString& sNombre = fuente.sAlias.isEmpty() ? fuente.sNombre : fuente.sAlias;
  return columna.sCalificador.isEmpty() || MismoNombre(columna.sCalificador, sNombre);
}

// Resolves every name against the catalog and compiles every condition. Empty means a name, a
// literal or a type that this path does not handle. The Resuelve lambdas capture locals by
// reference and are used only before the return.
std::optional<TDiseno> Disena(const TAgrupacionHash& plan, const TCatalogoJet& catalogo) {
  TDiseno diseno;
  const TSelect& filas = plan.pFilas->partes.front();
  const TFuente& fuente = *filas.fuentes.front();
  TResuelve Resuelve;
  std::vector<TColumnasTipadas> columnas;
  if (fuente.clase == TFuente::TClase::Tabla) {
    // The table alone: the union's columns are those read of it.
    diseno.partes.push_back({fuente.sNombre, {}, {}, {}, {}});
    // For a single table the union's columns are not known yet: they are whatever the resolving
    // reads, and they are fixed after all names are resolved.
    columnas.push_back(catalogo(fuente.sNombre));
    Resuelve = [&](const TExpresion& columna) -> std::optional<TColumnaResuelta> {
      if (!CalificadorDe(columna, fuente)) return std::nullopt;
      return LeeDeTabla(diseno.partes.front(), columnas.front(), columna.sTexto);
    };
  } else {
    const TConsulta& union_ = *fuente.pConsulta;
    // Each union column takes its alias, or else its column's text, from the first part.
    QStringList nombres;  // the union's columns, named by its first part
    for (const TElementoSelect& e : union_.partes.front().elementos)
      nombres << (e.sAlias.isEmpty() ? e.pExpresion->sTexto : e.sAlias);
    for (const TSelect& select : union_.partes) {
      // Every part must give as many columns as the first.
      if (select.elementos.size() != size_t(nombres.size())) return std::nullopt;
      const TFuente& tabla = *select.fuentes.front();
      TParte parte{tabla.sNombre, {}, {}, {}, {}};
      const TColumnasTipadas columnasTabla = catalogo(tabla.sNombre);
      // Captures parte by reference; parte is moved into diseno only after all its names and its
      // WHERE are resolved.
      const TResuelve ResuelveEnTabla = [&](const TExpresion& columna) -> std::optional<TColumnaResuelta> {
        if (!CalificadorDe(columna, tabla)) return std::nullopt;
        return LeeDeTabla(parte, columnasTabla, columna.sTexto);
      };
      for (const TElementoSelect& e : select.elementos) {
        const auto columna = ResuelveEnTabla(*e.pExpresion);
        if (!columna) return std::nullopt;
        parte.salidas.push_back(columna->nValor);
      }
      if (select.pDonde && !(parte.filtro = Compila(*select.pDonde, ResuelveEnTabla))) return std::nullopt;
      diseno.partes.push_back(std::move(parte));
    }
    // Each union column has one type in every part: SQLite's rules for mixed ones stay SQLite's.
    for (qsizetype j = 0; j < nombres.size(); ++j) {
      const TParte& primera = diseno.partes.front();
      diseno.tipos.push_back(primera.tipos[size_t(primera.salidas[size_t(j)])]);
      for (const TParte& parte : diseno.partes)
        if (parte.tipos[size_t(parte.salidas[size_t(j)])] != diseno.tipos.back()) return std::nullopt;
    }
    // An outer qualifier is accepted only when it names the derived table's alias. nombres is
    // captured by copy.
    Resuelve = [&, nombres](const TExpresion& columna) -> std::optional<TColumnaResuelta> {
      if (!columna.sCalificador.isEmpty() && !(fuente.sAlias.size() && MismoNombre(columna.sCalificador, fuente.sAlias)))
        return std::nullopt;
      int nHallada = -1;
      for (qsizetype j = 0; j < nombres.size(); ++j)
        if (MismoNombre(nombres[j], columna.sTexto)) {
          // A name that matches two union columns is rejected rather than picked.
          if (nHallada >= 0) return std::nullopt;  // ambiguous
          nHallada = int(j);
        }
      if (nHallada < 0) return std::nullopt;
      return TColumnaResuelta{nHallada, diseno.tipos[size_t(nHallada)]};
    };
  }
  for (const TElementoSelect& e : filas.elementos) {
    const TExpresion& expresion = *e.pExpresion;
    TValorDeFila valor;
    if (expresion.clase == TClase::Columna) {
      const auto columna = Resuelve(expresion);
      if (!columna) return std::nullopt;
      valor.nColumna = columna->nValor;
    } else {
      // ArgumentoSimple guaranteed IIF with digit-only branches; toLongLong can still fail on
      // overflow, which gives empty.
      bool bSi = false, bNo = false;
      valor.nSi = expresion.hijos[1]->sTexto.toLongLong(&bSi);
      valor.nNo = expresion.hijos[2]->sTexto.toLongLong(&bNo);
      if (!bSi || !bNo || !(valor.condicion = Compila(*expresion.hijos[0], Resuelve))) return std::nullopt;
    }
    diseno.valores.push_back(std::move(valor));
  }
  if (filas.pDonde && !(diseno.filtro = Compila(*filas.pDonde, Resuelve))) return std::nullopt;
  // The table alone: its union columns are all the columns read, each giving itself, so salidas
  // becomes 0, 1, 2 and so on.
  if (fuente.clase == TFuente::TClase::Tabla) {
    TParte& sola = diseno.partes.front();
    diseno.tipos = sola.tipos;
    sola.salidas.resize(sola.tipos.size());
    std::iota(sola.salidas.begin(), sola.salidas.end(), 0);
  }
  // Jet's SUM adds numbers; the exact ones and dates have rules of their own.
  for (const TSalida& salida : plan.salidas) {
    if (salida.clase != TSalida::TClase::Suma) continue;
    // Arguments sit after the keys among the values, so argument n is value nClaves + n.
    // Conditional counts pass because IIF reports Entero.
    const TTipoJet tipo = diseno.Tipo(size_t(plan.nClaves + salida.n));
    if (tipo != TTipoJet::Entero && tipo != TTipoJet::Doble) return std::nullopt;
  }
  return diseno;
}

// ----- The rows kept: per row its values, a text's bytes in one arena -----

class TFilasGuardadas {
 public:
  // Keeps rows of nValores values in blocks of 65536 rows, with one type byte and one 64-bit
  // payload per value. A text or blob is appended to F_bytes as a 4-byte length and then its
  // bytes, and the payload keeps its offset. For example, "ab" added when F_bytes holds 10 bytes
  // stores 10, and the next one starts at 16.
  explicit TFilasGuardadas(size_t nValores) : F_nValores(nValores) {}

  size_t Cuantas() const { return F_nFilas; }

  void Agrega(const TValor* valores) {
    // Blocks of rows: the values of millions of operations never move to a vector twice their size.
    // Left unset until written: zeroing them first would touch every page twice.
    if (F_nFilas % CC_FILAS_POR_BLOQUE == 0) {
      F_tipos.emplace_back(new quint8[CC_FILAS_POR_BLOQUE * F_nValores]);
      F_datos.emplace_back(new quint64[CC_FILAS_POR_BLOQUE * F_nValores]);
    }
    const size_t k = (F_nFilas % CC_FILAS_POR_BLOQUE) * F_nValores;
    quint8* pTipos = F_tipos.back().get() + k;
    quint64* pDatos = F_datos.back().get() + k;
    for (size_t i = 0; i < F_nValores; ++i) {
      const TValor& v = valores[i];
      pTipos[i] = quint8(v.nTipo);
      quint64 n = 0;
      if (v.nTipo == SQLITE_INTEGER) n = quint64(v.n);
      if (v.nTipo == SQLITE_FLOAT) std::memcpy(&n, &v.d, sizeof n);
      // An offset, not a pointer, because F_bytes can reallocate as it grows. Views built by Valor
      // therefore go stale as soon as another row is added.
      if (v.nTipo == SQLITE_TEXT || v.nTipo == SQLITE_BLOB) {
        n = F_bytes.size();
        const quint32 nLargo = quint32(v.s.size());
        F_bytes.append(reinterpret_cast<const char*>(&nLargo), sizeof nLargo);
        F_bytes.append(v.s);
      }
      pDatos[i] = n;
    }
    ++F_nFilas;
  }

  // Valid once every row is in.
  TValor Valor(size_t nFila, size_t i) const {
    // Row nFila lives in block nFila / 65536, at slot nFila % 65536.
    const size_t k = (nFila % CC_FILAS_POR_BLOQUE) * F_nValores + i;
    TValor v;
    v.nTipo = F_tipos[nFila / CC_FILAS_POR_BLOQUE][k];
    const quint64 n = F_datos[nFila / CC_FILAS_POR_BLOQUE][k];
    if (v.nTipo == SQLITE_INTEGER) v.n = qint64(n);
    if (v.nTipo == SQLITE_FLOAT) std::memcpy(&v.d, &n, sizeof n);
    if (v.nTipo == SQLITE_TEXT || v.nTipo == SQLITE_BLOB) {
      quint32 nLargo;
      // The length prefix is at an arbitrary byte offset, so it is read with memcpy.
      std::memcpy(&nLargo, F_bytes.data() + n, sizeof nLargo);
      v.s = std::string_view(F_bytes.data() + n + sizeof nLargo, nLargo);
    }
    return v;
  }

 private:
  static constexpr size_t CC_FILAS_POR_BLOQUE = 65536;
  const size_t F_nValores;
  size_t F_nFilas = 0;
  std::vector<std::unique_ptr<quint8[]>> F_tipos;
  std::vector<std::unique_ptr<quint64[]>> F_datos;
  std::string F_bytes;
};

// Writes one value by its storage class; any other class is written as Null.
void Agrega(TInsercionPorLotes& insercion, const TValor& v) {
  switch (v.nTipo) {
    case SQLITE_INTEGER: insercion.Entero(v.n); break;
    case SQLITE_FLOAT: insercion.Real(v.d); break;
    case SQLITE_TEXT: insercion.Texto(v.s); break;
    case SQLITE_BLOB: insercion.Blob(v.s); break;
    default: insercion.Nulo(); break;
  }
}

}  // namespace

// Checks the query's shape only. The catalog's types can still make AgrupaDirectamente return
// CC_OTRO_PLAN.
bool AgrupaDirecto(const TConsulta& consulta) { return PlanDirecto(consulta).has_value(); }

// Gives the tables that are read only by direct groupings. A table that is grouped directly but
// also joined in a subquery lands in otras and is removed.
QSet<QString> TablasSoloAgrupadas(const TConsulta& consulta) {
  QSet<QString> agrupadas, otras;
  ReuneTablas(consulta, agrupadas, otras);
  return agrupadas.subtract(otras);
}

// Returns a SQLite step code from the insertion, CC_OTRO_PLAN, CC_REDUCE_POCO or CC_DESBORDA;
// nGrupos counts the rows inserted.
int AgrupaDirectamente(const TConsulta& consulta, const TCatalogoJet& catalogo, const TEjecutorJet::TLeeFilas& LeeFilas,
                       const QStringList& textos, bool bSoloHash, TInsercionPorLotes& insercion, qint64& nGrupos) {
  const auto plan = PlanDirecto(consulta);
  if (!plan) return CC_OTRO_PLAN;
  const auto diseno = Disena(*plan, catalogo);
  if (!diseno) return CC_OTRO_PLAN;
  const size_t nClaves = size_t(plan->nClaves);
  const size_t nValores = diseno->valores.size();
  std::vector<bool> clavesJet;
  // Text keys compare under ComparaJet; every other key compares by SQLite's value order.
  for (size_t k = 0; k < nClaves; ++k) clavesJet.push_back(diseno->Tipo(k) == TTipoJet::Texto);

  // The rows that pass the conditions, in the order SQLite's union would give them.
  TFilasGuardadas filas(nValores);
  // The largest row count LeeFilas reports for any part, which decides whether the sample judges a
  // large table.
  qint64 nMayorTabla = 0;
  std::vector<TValor> leidos, salidas(diseno->tipos.size()), fila(nValores);
  for (const TParte& parte : diseno->partes) {
    leidos.assign(size_t(parte.leidas.size()), TValor());
    // Cells arrive in batches, row by row, with parte.leidas.size() cells per row.
    const qint64 nLeidas = LeeFilas(parte.sTabla, parte.leidas, [&](const TCelda* pCeldas, size_t nFilas) {
      for (size_t f = 0; f < nFilas; ++f, pCeldas += leidos.size()) {
        for (size_t i = 0; i < leidos.size(); ++i) leidos[i] = ValorDeCelda(pCeldas[i], parte.tipos[i]);
        // The part's own WHERE runs first, and then the outer WHERE over the union's columns; only
        // Cierta passes either one.
        if (parte.filtro && Evalua(*parte.filtro, leidos.data()) != TVerdad::Cierta) continue;
        for (size_t j = 0; j < salidas.size(); ++j) salidas[j] = leidos[size_t(parte.salidas[j])];
        if (diseno->filtro && Evalua(*diseno->filtro, salidas.data()) != TVerdad::Cierta) continue;
        for (size_t k = 0; k < nValores; ++k) {
          const TValorDeFila& valor = diseno->valores[k];
          if (valor.nColumna >= 0) {
            fila[k] = salidas[size_t(valor.nColumna)];
          } else {
            // IIF yields nSi only when the condition is Cierta; Nula gives nNo.
            fila[k].nTipo = SQLITE_INTEGER;
            fila[k].n = Evalua(*valor.condicion, salidas.data()) == TVerdad::Cierta ? valor.nSi : valor.nNo;
          }
        }
        // Agrega copies text and blob bytes into its arena, so the kept row does not depend on the
        // batch's cells.
        filas.Agrega(fila.data());
      }
    });
    nMayorTabla = std::max(nMayorTabla, nLeidas);
  }
  const size_t nFilas = filas.Cuantas();

  // Whether hashing would have grouped it, judged on the first rows as AgrupaPorHash judges.
  bool bPorHash = true;
  {
    std::unordered_set<std::string> vistas;
    std::string clave;
    const bool bTablaGrande = nMayorTabla >= CC_FILAS_DE_PRUEBA;
    // Over at most CC_FILAS_DE_PRUEBA rows, ReducePoco is asked with f + 1 rows against the
    // distinct keys seen before row f. Sampling stops the first time it says the grouping reduces
    // too little.
    for (size_t f = 0; f < nFilas && f < size_t(CC_FILAS_DE_PRUEBA) && bPorHash; ++f) {
      bPorHash = !ReducePoco(qint64(f) + 1, qint64(vistas.size()), bTablaGrande);
      clave.clear();
      for (size_t k = 0; k < nClaves; ++k) {
        const TValor v = filas.Valor(f, k);
        AgregaClaveValor(clave, v.nTipo, v.n, v.d, v.s, clavesJet[k]);
      }
      vistas.insert(clave);
    }
  }
  // When hashing would not have grouped the query and the caller accepts only that plan, the work
  // stops here.
  if (!bPorHash && bSoloHash) return CC_REDUCE_POCO;

  // SQLite's grouping of the kept table's SQL sorts with the text columns last.
  std::vector<size_t> orden(nClaves);
  // With keys (Nombre, Id) and Nombre listed in textos, orden becomes {1, 0}. Otherwise the keys
  // keep the query's order.
  std::iota(orden.begin(), orden.end(), 0);
  if (!bPorHash) {
    const TSelect& select = consulta.partes.front();
    std::stable_partition(orden.begin(), orden.end(), [&](size_t k) {
      const TExpresion& e = *select.agrupaPor[k];
      return e.clase != TClase::Columna || !textos.contains(e.sTexto.toUpper());
    });
  }
  // Returns the first nonzero comparison in orden, or 0 when all keys are equal.
  const auto ComparaFilas = [&](size_t a, size_t b) {
    for (const size_t k : orden)
      if (const int n = Compara(filas.Valor(a, k), filas.Valor(b, k), clavesJet[k])) return n;
    return 0;
  };

  // Sorted by the first key's place (texts by their rank under the collation), the rest
  // compared only where it ties. Without keys, every row is one group, even of no rows.
  struct TEntrada {
    // nLugar is the first key's place within its class, nFila the row, and nRango the class from
    // Rango.
    quint64 nLugar;
    quint32 nFila;
    quint8 nRango;
  };
  std::vector<TEntrada> entradas(nFilas);
  for (size_t f = 0; f < nFilas; ++f) entradas[f] = {0, quint32(f), 0};
  if (nClaves > 0) {
    const size_t k0 = orden.front();
    // Each distinct text of the first key is sorted once. Texts that the collation calls equal
    // share a rank, because nRango only grows where neighbours differ.
    std::unordered_map<std::string_view, quint64> rangos;
    std::vector<std::string_view> textosPrimera;
    for (size_t f = 0; f < nFilas; ++f)
      if (const TValor v = filas.Valor(f, k0); v.nTipo == SQLITE_TEXT && rangos.emplace(v.s, 0).second)
        textosPrimera.push_back(v.s);
    const auto ComparaTextos = [&](std::string_view a, std::string_view b) {
      TValor va, vb;
      va.nTipo = vb.nTipo = SQLITE_TEXT;
      va.s = a;
      vb.s = b;
      return Compara(va, vb, clavesJet[k0]);
    };
    std::sort(textosPrimera.begin(), textosPrimera.end(),
              [&](std::string_view a, std::string_view b) { return ComparaTextos(a, b) < 0; });
    quint64 nRango = 0;
    for (size_t i = 0; i < textosPrimera.size(); ++i) {
      if (i > 0 && ComparaTextos(textosPrimera[i - 1], textosPrimera[i]) != 0) ++nRango;
      rangos[textosPrimera[i]] = nRango;
    }
    for (TEntrada& entrada : entradas) {
      const TValor v = filas.Valor(entrada.nFila, k0);
      // Nulls and blobs get place 0. Classes stay apart through nRango, and blobs are ordered by
      // ComparaFilas.
      entrada.nLugar = EsNumero(v.nTipo) ? OrdenNumero(v) : v.nTipo == SQLITE_TEXT ? rangos[v.s] : 0;
      entrada.nRango = quint8(Rango(v.nTipo));
    }
    // Class and place settle most pairs cheaply; the full comparison is needed only on ties, and
    // unequal keys with one place still sort correctly.
    std::sort(entradas.begin(), entradas.end(), [&](const TEntrada& a, const TEntrada& b) {
      if (a.nRango != b.nRango) return a.nRango < b.nRango;
      if (a.nLugar != b.nLugar) return a.nLugar < b.nLugar;
      return ComparaFilas(a.nFila, b.nFila) < 0;
    });
  }

  // The group of the sorted rows i to fin, inserted.
  const auto InsertaGrupo = [&](size_t i, size_t fin) {
    for (const TSalida& salida : plan->salidas) {
      switch (salida.clase) {
        case TSalida::TClase::Clave: {
          // A group shows its smallest spelling in binary order, as the grouping does.
          TValor v = filas.Valor(entradas[i].nFila, size_t(salida.n));
          // If ComparaJet calls "b" and "B" equal, the group shows "B", the smaller in bytes.
          for (size_t r = i + 1; r < fin && (v.nTipo == SQLITE_TEXT || v.nTipo == SQLITE_BLOB); ++r)
            if (const TValor otro = filas.Valor(entradas[r].nFila, size_t(salida.n));
                otro.nTipo == v.nTipo && otro.s < v.s)
              v = otro;
          Agrega(insercion, v);
          break;
        }
        // COUNT(*) is the run's length, fin - i.
        case TSalida::TClase::Filas: insercion.Entero(qint64(fin - i)); break;
        case TSalida::TClase::Valores: {
          qint64 nNoNulos = 0;
          for (size_t r = i; r < fin; ++r)
            nNoNulos += filas.Valor(entradas[r].nFila, nClaves + size_t(salida.n)).nTipo != SQLITE_NULL;
          insercion.Entero(nNoNulos);
          break;
        }
        case TSalida::TClase::Suma: {
          TSumaJet suma{};
          for (size_t r = i; r < fin; ++r) {
            const TValor v = filas.Valor(entradas[r].nFila, nClaves + size_t(salida.n));
            // Nulls and non-numbers are skipped; TSumaJet accumulates integers and reals
            // separately as given.
            if (EsNumero(v.nTipo)) suma.AgregaNumero(v.nTipo == SQLITE_INTEGER, v.n, v.d);
          }
          if (!AgregaSuma(insercion, suma)) return CC_DESBORDA;
          break;
        }
      }
    }
    ++nGrupos;
    return insercion.Fila();
  };
  nGrupos = 0;
  // With no keys, all rows form one group, even when there are none, so COUNT gives 0.
  if (nClaves == 0) {
    const int nPaso = InsertaGrupo(0, nFilas);
    // SQLITE_DONE means the row was written; any other code is returned as is.
    return nPaso == SQLITE_DONE ? insercion.Termina() : nPaso;
  }
  // Each run of equal keys is a group.
  for (size_t i = 0; i < nFilas;) {
    size_t fin = i + 1;
    while (fin < nFilas && ComparaFilas(entradas[i].nFila, entradas[fin].nFila) == 0) ++fin;
    // A failed step, or CC_DESBORDA, ends the insertion without calling Termina.
    if (const int nPaso = InsertaGrupo(i, fin); nPaso != SQLITE_DONE) return nPaso;
    i = fin;
  }
  return insercion.Termina();
}

}  // namespace ado::jet
