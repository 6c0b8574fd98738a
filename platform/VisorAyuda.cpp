/*
 * Shows a help file in a window with a contents tree and a keyword search on tabs, beside a reader
 * for one topic. The constructor registers the file in a new catalogue in a temporary folder, then
 * builds the reader before the tabs, which connect to it. A choice in either tab sets the reader's
 * source; the reader fetches the page from the engine, and the tree marks the matching entry. The
 * engine reads contents and index in the background, so the destructor must wait for that before
 * it takes things apart.
 */
#include "platform/VisorAyuda.h"

#include "platform/Ayuda.h"
#include "platform/CarpetaTemporal.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSortFilterProxyModel>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QThread>

namespace {

// These are the positions at which the tabs are inserted, so they must follow the order of the
// insertTab calls.
enum TPestanya { PestanyaContenido, PestanyaBuscar };

constexpr int EsperaMaximaEnMs = 5000;

class TLector : public QTextBrowser {
public:
    explicit TLector(const QHelpEngine &motor) : Motor(motor) {}

private:
    // The type is ignored because pages, images and style sheets are all looked up in the engine
    // by their URL.
    QVariant loadResource(int /*tipo*/, const QUrl &direccion) override {
        return Motor.fileData(direccion);
    }

    const QHelpEngine &Motor;
};

// Whoever types "colision" or "sha1" is looking for "Colisión" or "SHA-1".
QString LetrasYCifras(const QString &texto) {
    static const QRegularExpression otros("[^\\p{L}\\p{N}]");
    // Decomposing comes first: it splits "ó" into "o" and a combining accent, which is neither
    // letter nor number and so is removed with the hyphens and spaces.
    return texto.normalized(QString::NormalizationForm_D).remove(otros).toCaseFolded();
}

class TPalabrasClave : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void Filtrar(const QString &texto) {
        Buscado = LetrasYCifras(texto);
        invalidateFilter();
    }

private:
    bool filterAcceptsRow(int fila, const QModelIndex & /*padre*/) const override {
        // The contexts are in the index too, as keywords without a name.
        const QString clave = sourceModel()->index(fila, 0).data().toString();
        // An empty search is contained in every keyword, so it lists all those that have a name.
        return !clave.isEmpty() && LetrasYCifras(clave).contains(Buscado);
    }

    QString Buscado;
};

std::unique_ptr<QHelpEngine> AbrirMotor(const QString &fichero, const QTemporaryDir &carpeta) {
    // Checked first, so that the error further down can only concern the catalogue and its folder.
    if (QHelpEngine::namespaceName(fichero).isEmpty())
        throw std::runtime_error("No se puede abrir el fichero de ayuda \"" +
                                 fichero.toStdString() + "\".");
    if (carpeta.isValid()) {
        auto motor = std::make_unique<QHelpEngine>(carpeta.filePath("catalogo.qhc"));
        // Registering the file writes to the catalogue, so the engine must be made writable before
        // setupData opens it.
        motor->setReadOnly(false);
        motor->setUsesFilterEngine(true);
        if (motor->setupData() && motor->registerDocumentation(fichero))
            return motor;
    }
    throw std::runtime_error(
        "No se puede abrir la ayuda: no es posible escribir en la carpeta temporal.");
}

} // namespace

TVisorAyuda::TVisorAyuda(const QString &fichero)
    : CarpetaCatalogo(CarpetaTemporal().filePath("ayuda-XXXXXX")),
      Motor(AbrirMotor(fichero, CarpetaCatalogo)) {
    setObjectName("VisorAyuda");
    setWindowTitle("Ayuda de " + QCoreApplication::applicationName());
    // To the right, since the child windows that it explains open on the left.
    const QRect pantalla = screen()->availableGeometry() - QMargins(8, 40, 8, 8);
    // An available area of 1366x768 at the origin leaves 1350x720 at (8, 40) after the margins, so
    // the window goes to (478, 100). On a smaller screen the size shrinks to what is left.
    setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignRight | Qt::AlignVCenter,
                                    QSize(880, 600).boundedTo(pantalla.size()), pantalla));

    QWidget *lectura = CrearLectura();
    // Assigned before CrearBusqueda runs, which connects to the tabs' currentChanged.
    Pestanyas = new QTabWidget;
    Pestanyas->setFixedWidth(250);
    Pestanyas->insertTab(PestanyaContenido, CrearContenido(), "&Contenido");
    Pestanyas->insertTab(PestanyaBuscar, CrearBusqueda(), "&Buscar");

    auto *columnas = new QHBoxLayout(this);
    columnas->addWidget(Pestanyas);
    columnas->addWidget(lectura);
}

TVisorAyuda::~TVisorAyuda() {
    // Qt 6.4 would free what its background readers use before it waits for them. Qt 6.8 counts
    // them as busy until it is handed the notice that they have ended.
    const auto leyendo = [this] {
        return Motor->contentModel()->isCreatingContents() ||
               Motor->indexModel()->isCreatingIndex();
    };
    for (int ms = 0; ms < EsperaMaximaEnMs && leyendo(); ++ms) {
        QThread::msleep(1);
        // No event loop runs here, so the notices that the readers have ended must be delivered by
        // hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::FutureCallOut);
    }
    // The views go before the engine, whose models they show.
    delete Pestanyas;
    // Left to QWidget's own destructor, the reader would outlive the engine that it refers to,
    // because members are destroyed before child widgets.
    delete Tema;
}

void TVisorAyuda::MostrarTema(const QString &identificador) {
    const QList<QHelpLink> temas = Motor->documentsForIdentifier(identificador);
    // Thrown before anything changes, so the window keeps the topic it had.
    if (temas.isEmpty())
        throw std::runtime_error("El tema pedido no está en el fichero de ayuda.");
    Tema->setSource(temas.first().url);
    Pestanyas->setCurrentIndex(PestanyaContenido);
    Tema->setFocus();
    Presentar();
}

void TVisorAyuda::MostrarBusqueda() {
    // On first use the reader is empty, so it gets the contents topic. This must come before the
    // tab is chosen, since MostrarTema switches to the contents.
    if (Tema->source().isEmpty())
        MostrarTema(QString::number(ContextoContenidos));
    Pestanyas->setCurrentIndex(PestanyaBuscar);
    // Clearing the text also resets the filter through textChanged.
    Palabra->clear();
    Palabra->setFocus();
    Presentar();
}

QWidget *TVisorAyuda::CrearContenido() {
    QHelpContentWidget *arbol = Motor->contentWidget();
    arbol->setObjectName("Contenido");
    arbol->setRootIsDecorated(false);
    connect(arbol, &QHelpContentWidget::linkActivated, Tema,
            [this](const QUrl &tema) { Tema->setSource(tema); });
    // Makes a single click open a topic, as a double click or Return would.
    connect(arbol, &QTreeView::clicked, arbol, &QTreeView::activated);

    // The contents are read in the background, and may arrive after the first topic is shown.
    const auto senyalar = [arbol](const QUrl &tema) {
        arbol->setCurrentIndex(arbol->indexOf(tema));
    };
    connect(Motor->contentModel(), &QHelpContentModel::contentsCreated, arbol,
            [this, senyalar] { senyalar(Tema->source()); });
    connect(Tema, &QTextBrowser::sourceChanged, arbol, senyalar);
    return arbol;
}

QWidget *TVisorAyuda::CrearBusqueda() {
    auto *pagina = new QWidget;
    auto *claves = new TPalabrasClave(pagina);
    claves->setSourceModel(Motor->indexModel());
    auto *lista = new QListView;
    lista->setObjectName("PalabrasClave");
    lista->setModel(claves);
    lista->setEditTriggers(QListView::NoEditTriggers);
    Palabra = new QLineEdit;
    Palabra->setObjectName("Palabra");

    const auto abrir = [this](const QModelIndex &clave) {
        const QList<QHelpLink> temas = Motor->documentsForKeyword(clave.data().toString());
        // Return pressed with no match passes an invalid index, and the reader then keeps its
        // topic. Of several topics under one keyword, the first is opened.
        if (clave.isValid() && !temas.isEmpty())
            Tema->setSource(temas.first().url);
    };
    connect(lista, &QListView::clicked, this, abrir);
    connect(lista, &QListView::activated, this, abrir);
    connect(Palabra, &QLineEdit::textChanged, claves, &TPalabrasClave::Filtrar);
    connect(Palabra, &QLineEdit::returnPressed, this, [=] { abrir(claves->index(0, 0)); });

    connect(Pestanyas, &QTabWidget::currentChanged, this, [this](int pestanya) {
        if (pestanya == PestanyaBuscar)
            Palabra->setFocus();
    });

    auto *filas = new QVBoxLayout(pagina);
    filas->addWidget(new QLabel("Escriba la palabra que busca:"));
    filas->addWidget(Palabra);
    filas->addWidget(lista);
    return pagina;
}

QWidget *TVisorAyuda::CrearLectura() {
    Tema = new TLector(*Motor);
    Tema->setObjectName("Tema");
    Tema->document()->setDocumentMargin(14);

    auto *atras = new QPushButton("&Atrás");
    atras->setEnabled(false);
    connect(atras, &QPushButton::clicked, Tema, &QTextBrowser::backward);
    connect(Tema, &QTextBrowser::backwardAvailable, atras, &QPushButton::setEnabled);

    auto *pagina = new QWidget;
    auto *filas = new QVBoxLayout(pagina);
    filas->setContentsMargins({});
    filas->addWidget(atras, 0, Qt::AlignLeft);
    filas->addWidget(Tema);
    return pagina;
}

void TVisorAyuda::Presentar() {
    // Only the minimized flag is cleared, so a maximized window comes back maximized.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TVisorAyuda::keyPressEvent(QKeyEvent *evento) {
    if (evento->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(evento);
}
