/* Store database: the tables, indexes and the procedure the workbench reads and writes.
   Every store shares this schema. The caller creates the database (default character set
   WIN1252, SQL dialect 3) and runs this script on it. Identifiers are unquoted, so the
   statements may name them in any case. */

/* One row per product code. A code of the promotional tables 50 000 to 90 000 is a row of
   its own whose CODIGO_REFERENCIA names the normal product it derives from. */
CREATE TABLE PRODUTOS (
    CODIGO                  INTEGER NOT NULL,
    CODIGO_REFERENCIA       INTEGER,
    NOME                    VARCHAR(60),
    TIPO                    VARCHAR(30),
    COR                     VARCHAR(30),
    COR_ID                  INTEGER,
    CLASSE                  VARCHAR(40),
    CLASSE_ID               INTEGER,
    FABRICANTE              VARCHAR(40),
    FABRICANTE_ID           INTEGER,
    UNIDADE                 VARCHAR(6),
    EAN                     VARCHAR(14),
    CEST                    VARCHAR(9),
    NCM                     VARCHAR(10),
    /* 'NR' for a normal product, '50' .. '90' for a promotional code */
    TABELA                  VARCHAR(4),
    FILO                    VARCHAR(3),
    /* 0 national, 1 imported, 2 national with imported content */
    ORIGEM_PRODUTO          INTEGER,
    CFOP_DENTRO_UF          VARCHAR(5),
    CFOP_FORA_UF            VARCHAR(5),
    ICMS_FUF_CPF            DOUBLE PRECISION,
    ICMS_FUF_CNPJ           DOUBLE PRECISION,
    ICMS_DUF_CPF            DOUBLE PRECISION,
    ICMS_DUF_CNPJ           DOUBLE PRECISION,
    ESTOQUE_ATUAL           INTEGER,
    ESTOQUE_MINIMO          INTEGER,
    ESTOQUE_MAXIMO          INTEGER,
    EMBALAGEM               INTEGER,
    ULTIMA_CHEGADA          DATE,
    NOVIDADES               CHAR(1),
    OBS                     VARCHAR(200),
    /* the six sale prices: cash, 30, 30/60, 30/60/90 days, counter 1 and 2 */
    VARENS1                 DOUBLE PRECISION,
    VARENS2                 DOUBLE PRECISION,
    VARENS3                 DOUBLE PRECISION,
    VARENS4                 DOUBLE PRECISION,
    VARENS5                 DOUBLE PRECISION,
    VARENS6                 DOUBLE PRECISION,
    /* out-of-state prices of the four payment plans */
    VOLTAMIRE1              DOUBLE PRECISION,
    VOLTAMIRE2              DOUBLE PRECISION,
    VOLTAMIRE3              DOUBLE PRECISION,
    VOLTAMIRE4              DOUBLE PRECISION,
    /* prices before the last save */
    VARENSANT1              DOUBLE PRECISION,
    VARENSANT2              DOUBLE PRECISION,
    VARENSANT3              DOUBLE PRECISION,
    VARENSANT4              DOUBLE PRECISION,
    QUANT1                  INTEGER,
    QUANT2                  INTEGER,
    QUANT3                  INTEGER,
    QUANT4                  INTEGER,
    DOLAR_ENTRADA           DOUBLE PRECISION,
    DOLAR_ENTRADA_CALCULADO DOUBLE PRECISION,
    CUSTO_FILIAL            DOUBLE PRECISION,
    CUSTO_SAIDA             DOUBLE PRECISION,
    PRECO_FABRICA           DOUBLE PRECISION,
    DESPESA                 DOUBLE PRECISION,
    DESCONTO                DOUBLE PRECISION,
    COMISSAO                DOUBLE PRECISION,
    /* share of the sale taxes the store bears, in percent (100 = all) */
    CAT                     DOUBLE PRECISION,
    /* sale tax rates of the product */
    IPI                     DOUBLE PRECISION,
    PIS                     DOUBLE PRECISION,
    COFINS                  DOUBLE PRECISION,
    CST_ICMS                VARCHAR(3),
    CST_IPI                 VARCHAR(3),
    CST_PIS                 VARCHAR(3),
    CST_COFINS              VARCHAR(3),
    /* 'SIM' or 'NAO': takes part in the promotional tables automatically */
    CALC_AUTO               VARCHAR(3),
    /* 'S' or 'N': offered on the web site */
    SITE                    CHAR(1),
    CONSTRAINT PK_PRODUTOS PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_PRODUTOS_REFERENCIA ON PRODUTOS (CODIGO_REFERENCIA);

/* The last calculation saved for a code. */
CREATE TABLE CALCULO (
    CODIGO              INTEGER NOT NULL,
    LOJA                VARCHAR(20),
    DATA                DATE,
    HORA                TIME,
    USUARIO             VARCHAR(60),
    DT_ENTRADA          DATE,
    NOTA_FISCAL         DOUBLE PRECISION,
    PEDIDO              DOUBLE PRECISION,
    IPI                 DOUBLE PRECISION,
    VLR_IPI             DOUBLE PRECISION,
    FRETE               DOUBLE PRECISION,
    VLR_FRETE           DOUBLE PRECISION,
    ICM_ENTRADA         DOUBLE PRECISION,
    VLR_ICME            DOUBLE PRECISION,
    SUBSTITUICAO        DOUBLE PRECISION,
    VLR_FINANCEIRO      DOUBLE PRECISION,
    PIS                 DOUBLE PRECISION,
    VLR_PIS             DOUBLE PRECISION,
    COFINS              DOUBLE PRECISION,
    VLR_COFINS          DOUBLE PRECISION,
    CAT                 INTEGER,
    ICM_SAIDA           DOUBLE PRECISION,
    VLR_ICMS            DOUBLE PRECISION,
    PIS_SAIDA           DOUBLE PRECISION,
    COFINS_SAIDA        DOUBLE PRECISION,
    IPI_SAIDA           DOUBLE PRECISION,
    VLR_IPI_SAIDA       DOUBLE PRECISION,
    DESPESA             DOUBLE PRECISION,
    VALOR_FABRICA       DOUBLE PRECISION,
    VLR_FILIAL          DOUBLE PRECISION,
    CUSTO_SAIDA         DOUBLE PRECISION,
    LUCRO               DOUBLE PRECISION,
    VLR_AVISTA          DOUBLE PRECISION,
    VLR_30DD            DOUBLE PRECISION,
    VLR_3060DD          DOUBLE PRECISION,
    VLR_306090DD        DOUBLE PRECISION,
    VLR_BALCAO1         DOUBLE PRECISION,
    VLR_BALCAO2         DOUBLE PRECISION,
    LANCADO             VARCHAR(3),
    DOLA_NEGOCIADO      DOUBLE PRECISION,
    DOLA_CALCULADO      DOUBLE PRECISION,
    DOLA_PAGO           DOUBLE PRECISION,
    DOLA_RECALCULADO    DOUBLE PRECISION,
    DOLA_DT_NEGOCIADO   DATE,
    DOLA_DT_CALCULADO   DATE,
    DOLA_DT_PAGO        DATE,
    DOLA_DT_RECALCULADO DATE,
    NOVO_CALCULO        CHAR(1),
    /* 'S' for a batch save, else empty: kept variable so an empty text reads back empty */
    CALCULO_LOTE        VARCHAR(1),
    ARQUIVO             VARCHAR(255),
    CONSTRAINT PK_CALCULO PRIMARY KEY (CODIGO)
);

/* Membership of a promotional code in a promotional table of this store. */
CREATE TABLE TABELA (
    CODIGO   INTEGER NOT NULL,
    /* '50000' .. '90000', 'INDICAR', 'NULO' */
    PROMOCAO VARCHAR(10),
    LOJA     VARCHAR(20),
    CODREF   INTEGER,
    VALOR1   DOUBLE PRECISION,
    VALOR2   DOUBLE PRECISION,
    VALOR3   DOUBLE PRECISION,
    VALOR4   DOUBLE PRECISION,
    QUANT1   INTEGER,
    QUANT2   INTEGER,
    QUANT3   INTEGER,
    QUANT4   INTEGER,
    CLASSE   VARCHAR(40),
    NOME     VARCHAR(60),
    FILO     VARCHAR(3),
    TITULO   VARCHAR(60),
    CONSTRAINT PK_TABELA PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_TABELA_CODREF ON TABELA (CODREF);

/* Promotion flags of a product, by its reference code. */
CREATE TABLE N_PROMOCAO (
    PRODUTO  INTEGER NOT NULL,
    FLAG1    INTEGER,
    FLAG2    INTEGER,
    FLAG3    INTEGER,
    FLAG4    INTEGER,
    FLAG5    INTEGER,
    FLAG6    INTEGER,
    FLAG_ABC VARCHAR(1),
    CONSTRAINT PK_N_PROMOCAO PRIMARY KEY (PRODUTO)
);

/* Purchase notes of a product. */
CREATE TABLE N_COMPRAS (
    PRODUTO    INTEGER NOT NULL,
    FLAG1      VARCHAR(3),
    FLAG2      VARCHAR(3),
    FLAG3      VARCHAR(3),
    OBSERVACAO VARCHAR(150),
    CONSTRAINT PK_N_COMPRAS PRIMARY KEY (PRODUTO)
);

/* Prices of a code saved before a batch changed them. */
CREATE TABLE PRECO_ANTERIOR (
    CODIGO_PROMOCIONAL INTEGER NOT NULL,
    PRODUTO            INTEGER,
    DATA               DATE,
    TABELA             VARCHAR(4),
    PROMOCAO_N         INTEGER,
    PRECO1             DOUBLE PRECISION,
    PRECO2             DOUBLE PRECISION,
    PRECO3             DOUBLE PRECISION,
    PRECO4             DOUBLE PRECISION,
    PRECO5             DOUBLE PRECISION,
    PRECO6             DOUBLE PRECISION,
    CUSTO_SAIDA        DOUBLE PRECISION,
    CUSTO_FILIAL       DOUBLE PRECISION,
    PRECO_FABRICA      DOUBLE PRECISION,
    ESTOQUE            INTEGER,
    CONSTRAINT PK_PRECO_ANTERIOR PRIMARY KEY (CODIGO_PROMOCIONAL)
);
CREATE INDEX IX_PRECO_ANTERIOR_PRODUTO ON PRECO_ANTERIOR (PRODUTO);

/* Who calculated a code and when. */
CREATE TABLE LOG_CALCULO (
    ID        INTEGER GENERATED BY DEFAULT AS IDENTITY,
    CODIGO    INTEGER,
    USUARIO   VARCHAR(60),
    DATA_HORA TIMESTAMP,
    CONSTRAINT PK_LOG_CALCULO PRIMARY KEY (ID)
);
CREATE INDEX IX_LOG_CALCULO_CODIGO ON LOG_CALCULO (CODIGO, DATA_HORA);

/* Sales orders and their lines. TIPO_PEDIDO 'TRANSFERENCIA' marks a transfer between
   stores; TIPO_PAGAMENTO 1 is a cash sale. */
CREATE TABLE PEDIDOS_MESTRE (
    PEDIDO      INTEGER NOT NULL,
    DATA        DATE,
    TIPO_PEDIDO VARCHAR(20),
    CLIENTE     VARCHAR(60),
    VENDEDOR    VARCHAR(30),
    VALOR_TOTAL DOUBLE PRECISION,
    CONSTRAINT PK_PEDIDOS_MESTRE PRIMARY KEY (PEDIDO)
);
CREATE INDEX IX_PEDIDOS_MESTRE_DATA ON PEDIDOS_MESTRE (DATA);

CREATE TABLE PEDIDOS_PRODUTOS (
    ID                INTEGER GENERATED BY DEFAULT AS IDENTITY,
    COD_PEDIDO        INTEGER,
    CODIGO            INTEGER,
    CODIGO_REFERENCIA INTEGER,
    /* some goods are sold by the metre or the litre */
    QUANTIDADE        DOUBLE PRECISION,
    VALOR_UNITARIO    DOUBLE PRECISION,
    CUSTO             DOUBLE PRECISION,
    TIPO_PAGAMENTO    INTEGER,
    CONSTRAINT PK_PEDIDOS_PRODUTOS PRIMARY KEY (ID)
);
CREATE INDEX IX_PEDIDOS_PRODUTOS_PEDIDO ON PEDIDOS_PRODUTOS (COD_PEDIDO);
CREATE INDEX IX_PEDIDOS_PRODUTOS_REFERENCIA ON PEDIDOS_PRODUTOS (CODIGO_REFERENCIA);

/* Goods received: one row per stock entry of a product (CODPRO). */
CREATE TABLE ENTRADAS (
    ID             INTEGER GENERATED BY DEFAULT AS IDENTITY,
    CODPRO         INTEGER,
    DATA           DATE,
    QUANT          INTEGER,
    OBS            VARCHAR(100),
    FORNECEDOR     VARCHAR(60),
    COD_FORNECEDOR INTEGER,
    NOTA_FISCAL    VARCHAR(20),
    CONSTRAINT PK_ENTRADAS PRIMARY KEY (ID)
);
CREATE INDEX IX_ENTRADAS_CODPRO ON ENTRADAS (CODPRO);

/* Summary of the last arrival of a product. ID holds the product code (the arrival query
   joins it to ENTRADAS.CODPRO). */
CREATE TABLE ENTRADARESUMO (
    ID               INTEGER NOT NULL,
    DATA             DATE,
    QUANTIDADE       INTEGER,
    ESTOQUE_ANTERIOR INTEGER
);
CREATE INDEX IX_ENTRADARESUMO_ID ON ENTRADARESUMO (ID);

/* Sets the four quantities of one code. */
SET TERM ^ ;
CREATE PROCEDURE PRODUTOS_ATUALIZA_QUANT (
    CODIGO INTEGER,
    QUANT1 INTEGER,
    QUANT2 INTEGER,
    QUANT3 INTEGER,
    QUANT4 INTEGER)
AS
BEGIN
    UPDATE PRODUTOS
       SET QUANT1 = :QUANT1, QUANT2 = :QUANT2, QUANT3 = :QUANT3, QUANT4 = :QUANT4
     WHERE CODIGO = :CODIGO;
END^
SET TERM ; ^

COMMIT;

/* The host's users share the store databases: every login may read and write them. */
GRANT ALL ON PRODUTOS TO PUBLIC;
GRANT ALL ON CALCULO TO PUBLIC;
GRANT ALL ON TABELA TO PUBLIC;
GRANT ALL ON N_PROMOCAO TO PUBLIC;
GRANT ALL ON N_COMPRAS TO PUBLIC;
GRANT ALL ON PRECO_ANTERIOR TO PUBLIC;
GRANT ALL ON LOG_CALCULO TO PUBLIC;
GRANT ALL ON PEDIDOS_MESTRE TO PUBLIC;
GRANT ALL ON PEDIDOS_PRODUTOS TO PUBLIC;
GRANT ALL ON ENTRADAS TO PUBLIC;
GRANT ALL ON ENTRADARESUMO TO PUBLIC;
GRANT EXECUTE ON PROCEDURE PRODUTOS_ATUALIZA_QUANT TO PUBLIC;
COMMIT;
