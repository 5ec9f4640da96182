-- The delivered database, as it is before the program's own upgrade at the first start.
--
-- Keys are INT, because SQLite would number an INTEGER key by itself and every id must come from
-- ObjectID. The price is decimal text, because SQLite would keep a DECIMAL as a binary
-- floating-point number. SQLite does not enforce the widths, so no text is ever cut.

-- The invoices: ordinary, red-letter and voided alike.
CREATE TABLE fpxx (
    objectid   INT NOT NULL PRIMARY KEY,
    fpdm       VARCHAR(50),                 -- invoice code
    fphm       VARCHAR(50),                 -- invoice number, 8 digits
    kprq       VARCHAR(50),                 -- issue date, yyyymmdd
    jddm       VARCHAR(50),                 -- machine-printed code
    jdhm       VARCHAR(50),                 -- machine-printed number
    jqbh       VARCHAR(50),                 -- machine number
    skm        VARCHAR(50),                 -- tax-control code
    mfmc       VARCHAR(50),                 -- buyer: name, code, address, telephone
    mfdm       VARCHAR(50),
    mfdz       VARCHAR(50),
    mfdh       VARCHAR(50),
    xfmc       VARCHAR(50),                 -- seller: the same
    xfdm       VARCHAR(50),
    xfdz       VARCHAR(50),
    xfdh       VARCHAR(50),
    cpzh       VARCHAR(50),                 -- licence plate
    djhm       VARCHAR(50),                 -- registration certificate
    cllx       VARCHAR(50),                 -- vehicle type, by name
    cjh        VARCHAR(50),                 -- chassis number
    cpxh       VARCHAR(50),                 -- make and model
    zrdglsmc   VARCHAR(50),                 -- vehicle office of the destination
    cjhjdx     VARCHAR(50),                 -- price in capitals
    pmdw       VARCHAR(50),                 -- the dealer or auction company's block
    pmdwdz     VARCHAR(50),
    pmdwnsrsbh VARCHAR(50),
    khyh       VARCHAR(50),
    zh         VARCHAR(50),
    dh         VARCHAR(50),
    escsj      VARCHAR(50),                 -- the used-car market's block
    escnsrsbh  VARCHAR(50),
    escdz      VARCHAR(50),
    esckhyh    VARCHAR(50),
    esczh      VARCHAR(50),
    escdh      VARCHAR(50),
    kpdw       VARCHAR(50),                 -- issuing unit
    gsbmsh     VARCHAR(50),                 -- review stamp
    kpr        VARCHAR(50),                 -- drawer
    bz         VARCHAR(255),                -- remarks
    cjhjxx     VARCHAR(20),                 -- price in figures
    zfbz       VARCHAR(50) DEFAULT '0'      -- '1' voided
);

-- No number is issued twice, even when a new batch moves the next number back.
CREATE UNIQUE INDEX fpxx_number ON fpxx (fpdm, fphm);

-- The company's taxpayer record and its stock of blank forms: one row.
CREATE TABLE dj_nsrxx_gs (
    nsrsbh      VARCHAR(30) PRIMARY KEY,    -- taxpayer number
    nsrbm       VARCHAR(20),                -- '1' dealer or auction company, '0' market
    nsrmc       VARCHAR(80),
    fddbrmc     VARCHAR(50),
    zjhm        VARCHAR(20),
    scjydz      VARCHAR(80),
    bsrmc       VARCHAR(20),
    dhhm        VARCHAR(60),
    hy_dm       VARCHAR(6),
    khyh        VARCHAR(255),
    gsylb_dm    VARCHAR(1),
    nsr_swjg_dm VARCHAR(11),
    swjg_dm     VARCHAR(11),
    xgr_dm      VARCHAR(50),
    xgrq        VARCHAR(10),
    nsrmc_jc    VARCHAR(80),
    yhzh        VARCHAR(50),
    fpdm        VARCHAR(50),                -- code of the batch in use
    fpks        VARCHAR(50),                -- next number to issue
    fpjs        VARCHAR(50)                 -- last number of the batch
);

-- The registered purchases of blank forms.
CREATE TABLE fpgmjl (
    objectid INT,
    gmrq     VARCHAR(50),
    gmr      VARCHAR(50),
    spr      VARCHAR(50),
    fpdm     VARCHAR(50),
    fpks     VARCHAR(50),
    fpjs     VARCHAR(50)
);

-- The users.
CREATE TABLE usermanager (
    objectid   INT NOT NULL PRIMARY KEY,
    userid     VARCHAR(50),
    username   VARCHAR(50),
    userpass   VARCHAR(128),                -- salted hash
    inuse      VARCHAR(50),                 -- '1' may log in
    rightlevel INT                          -- 0 restricted
);

-- Vehicle categories (level 1) and their types (level 2).
CREATE TABLE cartype (
    objectid    INT NOT NULL PRIMARY KEY,
    name        VARCHAR(100),
    parentid    INT,
    typelevel   INT,
    description VARCHAR(100),
    typecode    VARCHAR(50)
);

-- The last row id handed out under each counter name.
CREATE TABLE ObjectID (
    TableName VARCHAR(50) PRIMARY KEY,
    NowID     INT
);

-- Holds the schema version.
CREATE TABLE SystemSetting (
    ItemName  VARCHAR(50),
    ItemValue VARCHAR(50),
    AddDate   VARCHAR(10)
);
