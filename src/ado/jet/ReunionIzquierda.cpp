#include "ado/jet/ReunionIzquierda.h"

#include "ado/jet/IndiceReunion.h"

#include <sqlite3.h>
#include <algorithm>

namespace ado::jet {

namespace {

using TClase = TExpresion::TClase;

// The values a condition may take under SQL's three truth values, as a set.
constexpr int CC_CIERTO = 1, CC_FALSO = 2, CC_NULO = 4, CC_CUALQUIERA = 7;

constexpr int No(int a) {
  return (a & CC_NULO) | (a & CC_CIERTO ? CC_FALSO : 0) | (a & CC_FALSO ? CC_CIERTO : 0);
}

constexpr int Y(int a, int b) {
  int r = 0;
  for (const int x : {CC_CIERTO, CC_FALSO, CC_NULO})
    for (const int y : {CC_CIERTO, CC_FALSO, CC_NULO})
      if ((a & x) && (b & y))
        r |= x == CC_FALSO || y == CC_FALSO ? CC_FALSO : x == CC_NULO || y == CC_NULO ? CC_NULO : CC_CIERTO;
  return r;
}

constexpr int O(int a, int b) { return No(Y(No(a), No(b))); }

// AND and OR of every pair of sets, worked out once: the condition is decided for every row.
struct TLogica {
  quint8 y[8][8] = {};
  quint8 o[8][8] = {};
};

constexpr TLogica Logica() {
  TLogica logica;
  for (int a = 0; a < 8; ++a)
    for (int b = 0; b < 8; ++b) {
      logica.y[a][b] = quint8(Y(a, b));
      logica.o[a][b] = quint8(O(a, b));
    }
  return logica;
}

constexpr TLogica CC_LOGICA = Logica();

// A table of the join as it is read: S (the first) or one of the tables joined to it.
struct TLado {
  QString sAlias;  // as the query names it
  const TFuente* pFuente = nullptr;
  TColumnasTipadas columnas;
  QStringList leidas;  // upper case, in the order read

  int Columna(const QString& sNombre) const {
    for (size_t i = 0; i < columnas.size(); ++i)
      if (MismoNombre(columnas[i].sNombre, sNombre)) return int(i);
    return -1;
  }
  int Lee(const QString& sNombre) {
    const QString sMayusculas = sNombre.toUpper();
    if (!leidas.contains(sMayusculas)) leidas << sMayusculas;
    return int(leidas.indexOf(sMayusculas));
  }
};

struct TLugar {
  int nLado = -1;
  int nColumna = -1;  // among those read
};

// A term of the condition as decided here.
struct TNodo {
  enum class TTipo { Cualquiera, EsNulo, Igual, Y, O, No } tipo = TTipo::Cualquiera;
  TLugar lugar;
  qint64 n = 0;
  bool bNegada = false;
  std::vector<TNodo> hijos;
};

class TCondicion {
 public:
  explicit TCondicion(std::vector<TLado>& lados) : F_lados(lados) {}

  TNodo Compila(const TExpresion& e) {
    TNodo nodo;
    if (e.clase == TClase::Binario && (e.sTexto == QLatin1String("AND") || e.sTexto == QLatin1String("OR"))) {
      nodo.tipo = e.sTexto == QLatin1String("AND") ? TNodo::TTipo::Y : TNodo::TTipo::O;
      for (const auto& hijo : e.hijos) nodo.hijos.push_back(Compila(*hijo));
    } else if (e.clase == TClase::Unario && e.sTexto == QLatin1String("NOT")) {
      nodo.tipo = TNodo::TTipo::No;
      nodo.hijos.push_back(Compila(*e.hijos[0]));
    } else if ((e.clase == TClase::EsNulo ||
                (e.clase == TClase::Funcion && MismoNombre(e.sTexto, QStringLiteral("ISNULL")) && e.hijos.size() == 1)) &&
               Lee(*e.hijos[0], nodo.lugar, false)) {
      nodo.tipo = TNodo::TTipo::EsNulo;
      nodo.bNegada = e.bNegada;
    } else if (e.clase == TClase::Binario && (e.sTexto == QLatin1String("=") || e.sTexto == QLatin1String("<>"))) {
      const bool bColumnaPrimero = e.hijos[0]->clase == TClase::Columna;
      const TExpresion& columna = *e.hijos[bColumnaPrimero ? 0 : 1];
      const TExpresion& literal = *e.hijos[bColumnaPrimero ? 1 : 0];
      bool bEntero = false;
      if (literal.clase == TClase::Numero) nodo.n = literal.sTexto.toLongLong(&bEntero);
      if (bEntero && Lee(columna, nodo.lugar, true)) {
        nodo.tipo = TNodo::TTipo::Igual;
        nodo.bNegada = e.sTexto == QLatin1String("<>");
      }
    }
    return nodo;
  }

  // The place of a column (any table's with that name when unqualified, if only one has it);
  // with bNumero, only of a type whose stored whole numbers are its values.
  bool Lee(const TExpresion& e, TLugar& lugar, bool bNumero) {
    if (e.clase != TClase::Columna) return false;
    int nLado = -1, nColumna = -1;
    for (size_t i = 0; i < F_lados.size(); ++i) {
      if (!e.sCalificador.isEmpty() && !MismoNombre(e.sCalificador, F_lados[i].sAlias)) continue;
      const int n = F_lados[i].Columna(e.sTexto);
      if (n < 0) continue;
      if (nLado >= 0) return false;
      nLado = int(i);
      nColumna = n;
    }
    if (nLado < 0) return false;
    const TTipoJet tipo = F_lados[size_t(nLado)].columnas[size_t(nColumna)].tipo;
    if (bNumero && tipo != TTipoJet::Entero && tipo != TTipoJet::Doble && tipo != TTipoJet::Valor) return false;
    lugar = {nLado, F_lados[size_t(nLado)].Lee(e.sTexto)};
    return true;
  }

  // Valor: the value at a place of the rows bound (nullptr: Null).
  template <typename TValorDe>
  static int Evalua(const TNodo& nodo, const TValorDe& Valor) {
    switch (nodo.tipo) {
      case TNodo::TTipo::Cualquiera: return CC_CUALQUIERA;
      case TNodo::TTipo::Y: {
        const int a = Evalua(nodo.hijos[0], Valor);
        return a == CC_FALSO ? a : CC_LOGICA.y[a][Evalua(nodo.hijos[1], Valor)];
      }
      case TNodo::TTipo::O: {
        const int a = Evalua(nodo.hijos[0], Valor);
        return a == CC_CIERTO ? a : CC_LOGICA.o[a][Evalua(nodo.hijos[1], Valor)];
      }
      case TNodo::TTipo::No: return No(Evalua(nodo.hijos[0], Valor));
      case TNodo::TTipo::EsNulo: {
        sqlite3_value* v = Valor(nodo.lugar);
        const bool bNulo = !v || sqlite3_value_type(v) == SQLITE_NULL;
        return bNulo != nodo.bNegada ? CC_CIERTO : CC_FALSO;
      }
      case TNodo::TTipo::Igual: {
        sqlite3_value* v = Valor(nodo.lugar);
        if (!v || sqlite3_value_type(v) == SQLITE_NULL) return CC_NULO;
        if (sqlite3_value_type(v) != SQLITE_INTEGER) return CC_CUALQUIERA;
        return (sqlite3_value_int64(v) == nodo.n) != nodo.bNegada ? CC_CIERTO : CC_FALSO;
      }
    }
    return CC_CUALQUIERA;
  }

 private:
  std::vector<TLado>& F_lados;
};

// A table joined to S, waiting in memory by its join column.
struct TUnida {
  int nClave = -1;      // its join column, among those read
  TLugar origen;        // S's join column
  bool bTexto = false;  // joined as texts under the JET collation, else as integers
  TTablaEnEspera tabla;
};

// S, then the tables joined to it by LEFT JOIN, each with its ON.
bool Aplana(const TFuente& fuente, const TFuente*& pS,
            std::vector<std::pair<const TFuente*, const TExpresion*>>& unidas) {
  if (fuente.clase != TFuente::TClase::Union) {
    pS = &fuente;
    return true;
  }
  if (fuente.sTipoUnion != QLatin1String("LEFT") || !fuente.pCondicion ||
      fuente.pDerecha->clase != TFuente::TClase::Tabla || !Aplana(*fuente.pIzquierda, pS, unidas))
    return false;
  unidas.emplace_back(fuente.pDerecha.get(), fuente.pCondicion.get());
  return true;
}

// The table S reads: itself, or the one table of a filter (SELECT * of it).
const TFuente* TablaDe(const TFuente& fuente) {
  if (fuente.clase == TFuente::TClase::Tabla) return &fuente;
  if (fuente.clase != TFuente::TClase::Derivada || fuente.sAlias.isEmpty()) return nullptr;
  const TConsulta& consulta = *fuente.pConsulta;
  if (consulta.partes.size() != 1 || !consulta.orden.empty() || consulta.pTransforma) return nullptr;
  const TSelect& select = consulta.partes.front();
  const bool bSoloFiltra = !select.bDistinct && !select.bDistinctRow && select.nTop == 0 && select.agrupaPor.empty() &&
                           !select.pTeniendo && select.fuentes.size() == 1 &&
                           select.fuentes.front()->clase == TFuente::TClase::Tabla && select.elementos.size() == 1 &&
                           select.elementos.front().bEstrella;
  return bSoloFiltra ? select.fuentes.front().get() : nullptr;
}

QString AliasDe(const TFuente& fuente) { return fuente.sAlias.isEmpty() ? fuente.sNombre : fuente.sAlias; }

class TFiltroReunion : public TFiltroIzquierdo {
 public:
  TFiltroReunion(std::vector<TLado> lados, std::vector<TUnida> unidas, TNodo nodo)
      : F_lados(std::move(lados)), F_unidas(std::move(unidas)), F_nodo(std::move(nodo)),
        F_coincidencias(F_unidas.size()), F_actuales(F_unidas.size()) {}

  int Valores() const override { return int(F_lados[0].leidas.size()); }

  bool PuedePasar(sqlite3_value** valores) override {
    F_valores = valores;
    for (size_t k = 0; k < F_unidas.size(); ++k) {
      TUnida& unida = F_unidas[k];
      F_coincidencias[k] = {};
      F_actuales[k] = 0;
      switch (ClaveDeReunion(valores[unida.origen.nColumna], unida.bTexto, F_clave)) {
        case TClave::Nula: break;
        case TClave::Valida: F_coincidencias[k] = unida.tabla.filas.Busca(F_clave, unida.bTexto); break;
        case TClave::Otra: return true;  // SQLite's affinities decide: it tests the row itself
      }
    }
    const auto Valor = [this](const TLugar& lugar) { return ValorEn(lugar); };
    // Every combination of partners (or the Null row of a table with none), the last
    // table's turning fastest.
    for (;;) {
      if (TCondicion::Evalua(F_nodo, Valor) & CC_CIERTO) return true;
      size_t k = F_unidas.size();
      while (k > 0 && F_actuales[k - 1] + 1 >= std::max<size_t>(F_coincidencias[k - 1].n, 1)) F_actuales[--k] = 0;
      if (k == 0) return false;
      ++F_actuales[k - 1];
    }
  }

  std::unique_ptr<TExpresion> Termino() const override {
    auto termino = std::make_unique<TExpresion>();
    termino->clase = TClase::Funcion;
    termino->sTexto = QStringLiteral("JET_PUEDE_PASAR");
    for (const QString& sColumna : F_lados[0].leidas)
      termino->hijos.push_back(NuevaColumna(F_lados[0].sAlias, sColumna));
    return termino;
  }

 private:
  sqlite3_value* ValorEn(const TLugar& lugar) const {
    if (lugar.nLado == 0) return F_valores[lugar.nColumna];
    const size_t k = size_t(lugar.nLado) - 1;
    const TIndiceReunion::TRango& rango = F_coincidencias[k];
    if (rango.n == 0) return nullptr;
    return F_unidas[k].tabla.Valor(rango.p[F_actuales[k]], lugar.nColumna);
  }

  std::vector<TLado> F_lados;
  std::vector<TUnida> F_unidas;
  TNodo F_nodo;
  std::vector<TIndiceReunion::TRango> F_coincidencias;  // per joined table: its partners
  std::vector<size_t> F_actuales;                       // per joined table: which one is bound
  sqlite3_value** F_valores = nullptr;
  TClaveReunion F_clave;
};

// The columns of one FROM item named in the query, read alone.
PSentencia Lectura(sqlite3* db, const TFuente& fuente, const QStringList& nombres, const TCatalogoJet& catalogo) {
  std::vector<std::unique_ptr<TExpresion>> columnas;
  for (const QString& sColumna : nombres) columnas.push_back(NuevaColumna(AliasDe(fuente), sColumna));
  return LeeFuente(db, fuente, std::move(columnas), nullptr, catalogo);
}

}  // namespace

std::unique_ptr<TFiltroIzquierdo> FiltroIzquierdo(const TConsulta& consulta, const TCatalogoJet& catalogo, sqlite3* db,
                                                  qint64 nMinimo,
                                                  const std::function<qint64(const QString&)>& FilasDeTabla) {
  if (consulta.partes.size() != 1 || consulta.pTransforma) return nullptr;
  const TSelect& select = consulta.partes.front();
  if (!select.pDonde || select.fuentes.size() != 1 || select.fuentes.front()->clase != TFuente::TClase::Union)
    return nullptr;
  const TFuente* pS = nullptr;
  std::vector<std::pair<const TFuente*, const TExpresion*>> joins;
  if (!Aplana(*select.fuentes.front(), pS, joins)) return nullptr;
  const TFuente* pTabla = TablaDe(*pS);
  if (!pTabla || FilasDeTabla(pTabla->sNombre) < nMinimo) return nullptr;

  std::vector<TLado> lados;
  lados.push_back({AliasDe(*pS), pS, catalogo(pTabla->sNombre), {}});
  for (const auto& [pFuente, pOn] : joins) lados.push_back({AliasDe(*pFuente), pFuente, catalogo(pFuente->sNombre), {}});

  // Each ON: the joined table's column equal to one of S's.
  TCondicion condicion(lados);
  std::vector<TUnida> unidas(joins.size());
  for (size_t i = 0; i < joins.size(); ++i) {
    const TExpresion& on = *joins[i].second;
    if (on.clase != TClase::Binario || on.sTexto != QLatin1String("=")) return nullptr;
    TLugar a, b;
    if (!condicion.Lee(*on.hijos[0], a, false) || !condicion.Lee(*on.hijos[1], b, false)) return nullptr;
    if (a.nLado != int(i) + 1) std::swap(a, b);
    if (a.nLado != int(i) + 1 || b.nLado != 0) return nullptr;
    unidas[i].nClave = a.nColumna;
    unidas[i].origen = b;
  }
  TNodo nodo = condicion.Compila(*select.pDonde);
  if (nodo.tipo == TNodo::TTipo::Cualquiera) return nullptr;

  // The joined tables wait in memory by their join column; texts join as texts only between
  // two text columns.
  const PSentencia leidasDeS = Lectura(db, *pS, lados[0].leidas, catalogo);
  for (size_t i = 0; i < unidas.size(); ++i) {
    TUnida& unida = unidas[i];
    const PSentencia stmt = Lectura(db, *lados[i + 1].pFuente, lados[i + 1].leidas, catalogo);
    if (!stmt) return nullptr;
    unida.bTexto = DeclaradaTexto(stmt.get(), unida.nClave) && DeclaradaTexto(leidasDeS.get(), unida.origen.nColumna);
    if (unida.tabla.Lee(stmt.get(), unida.nClave, unida.bTexto) != SQLITE_DONE) return nullptr;
  }
  return std::make_unique<TFiltroReunion>(std::move(lados), std::move(unidas), std::move(nodo));
}

}  // namespace ado::jet
