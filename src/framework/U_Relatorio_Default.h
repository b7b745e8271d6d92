#pragma once
// Standard report layouts of the listings, first generation (TF_Relatorio_Default), and what both
// generations share (TRelatorioPadrao): the bands with the company logo and the title on the page
// header and the product line, issue date and time and page number on the page footer; A4
// portrait, 10 mm margins; the preview opens maximised with the whole page in view.
//
// Positions are report units (1/96 inch) inside the margins: the band is 718 units wide in
// portrait and 1047 in landscape.
#include "platform/report/Bandas.h"
#include "platform/report/Visualizacao.h"
#include "framework/U_ListagemGrade.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractItemModel;
class QPrintPreviewDialog;

namespace quaro::db { class Query; }

namespace quaro::framework {
// Asks the name of the file a listing is saved to (PDF, CSV): the window asking, the dialog's
// title, the suggested name and the file filter; empty when the user cancels. The file dialog by
// default; tests put their own.
using PerguntaArquivo =
    std::function<QString(QWidget* janela, const QString& titulo, const QString& sugestao, const QString& filtro)>;
PerguntaArquivo& perguntaArquivo();

// The preview's "Salvar como PDF..." action for a laid-out report: asks for the file, writes it
// and says so when it cannot.
quaro::report::AcaoVisualizacao AcaoSalvaPdf(const quaro::report::Layout& layout, const QString& titulo);
} // namespace quaro::framework

class TRelatorioPadrao : public QObject {
    Q_OBJECT
public:
    explicit TRelatorioPadrao(QObject* parent = nullptr);

    quaro::report::RelatorioBandas Report;
    QPointer<quaro::db::Query> DataSet;          // the report's dataset
    QPointer<QAbstractItemModel> Modelo;         // or, for a grid without dataset, its item model
    QDateTime Emissao = QDateTime::currentDateTime();
    QImage Logotipo;                             // the picture of QRImage1
    QString TituloVisualizacao;

    quaro::report::Elemento& QRLabel1() { return *Report.elemento(QStringLiteral("QRLabel1")); }
    quaro::report::Elemento& QRImage1() { return *Report.elemento(QStringLiteral("QRImage1")); }

    // The company logo into QRImage1, once per report; any failure leaves it empty, silently.
    void CarregaLogotipo();
    // The pages as they print (runs the before-print work: the logo).
    quaro::report::Layout Prepara();
    // Print preview (modal) with "Salvar como PDF..." and, for a listing, "Exportar para CSV...";
    // `preparada` sees the dialog once it is built.
    void Visualiza(QWidget* parent = nullptr, const std::function<void(QPrintPreviewDialog&)>& preparada = {});
    bool SalvaPdf(const QString& arquivo);

    // Listing columns: the columns the listing took from its grid (also those the page had no
    // room for), in order; ExportaCsv writes them all.
    QList<quaro::framework::ColunaGrade> ColunasListagem;
    // The listing as CSV (platform/report/Csv.h): a title row and one row per dataset row, the
    // texts the listing prints. False when the file cannot be written.
    bool ExportaCsv(const QString& arquivo);
    QString TextoCsv();

protected:
    // The listings' column header band (silver) and detail band (white), by their heights.
    void CriaBandasDeColunas(double alturaTitulos, double alturaDetalhe);
    // Adds a grid column to the column header and detail bands (listings' CriaRelatorio): a title
    // label 10 units right of the last one, a data text under it; a page too narrow turns to
    // landscape once (moving the footer's issue and page items by 328) and a column wider than
    // even that is left out.
    bool AdicionaColuna(const quaro::framework::ColunaGrade& coluna, Qt::Alignment alinhamentoTitulo,
                        Qt::Alignment alinhamento);
    double FonteDetalhe = 10;

private:
    quaro::report::DadosRelatorio Dados();
    QStringList LinhasCsv();
    int m_colunas = 0;
};

class TF_Relatorio_Default : public TRelatorioPadrao {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* parent = nullptr);
};
