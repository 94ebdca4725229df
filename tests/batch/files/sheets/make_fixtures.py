#!/usr/bin/python3
# Makes the supplier sheets of this folder, each once, by the program that writes such files,
# and prints what an independent reader (openpyxl, xlrd, odfpy) reads from each, to be held
# by the tests. Run with Debian's python3-openpyxl, python3-xlsxwriter, python3-xlrd,
# python3-odf, LibreOffice (soffice) and Gnumeric (ssconvert); the tests never run it.
#
#   cd tests/batch/files/sheets && ./make_fixtures.py
import os, re, shutil, subprocess, tempfile, zipfile

import openpyxl, xlsxwriter, xlrd
from odf.opendocument import load as load_ods
from odf import table as odf_table, text as odf_text

here = os.path.dirname(os.path.abspath(__file__))
os.chdir(here)
work = tempfile.mkdtemp()


def soffice(source, target, filter_name):
    subprocess.run(['soffice', '--headless', '--convert-to', target.split('.')[-1] + ':' + filter_name,
                    '--outdir', work, source], check=True, capture_output=True)
    made = os.path.join(work, os.path.splitext(os.path.basename(source))[0] + '.' + target.split('.')[-1])
    shutil.move(made, target)


def rezip(source, target, edit):
    """Copies a zip, each entry's bytes passed through edit(name, bytes) (None drops it)."""
    with zipfile.ZipFile(source) as zin, zipfile.ZipFile(target, 'w', zipfile.ZIP_DEFLATED) as zout:
        names = zin.namelist()
        for name in names:
            data = edit(name, zin.read(name))
            if data is not None:
                zout.writestr(name, data)
        extra = edit(None, None)
        for name, data in (extra or {}).items():
            zout.writestr(name, data)


# 1. openpyxl: texts inline, parts named by absolute paths, formulas without results, an
#    error constant, defined names with a non-ASCII letter and a backslash.
wb = openpyxl.Workbook()
ws = wb.active
ws.title = 'Preços'
ws.append(['Código', 'Empresa', 'Preço', 'Obs'])
ws.append([1010011, 'VARENS', 19.9, 'Ação'])
ws.append([1010028, 'VARENS', 45.5, None])
ws.append([1010035, 'VARENS', '=C2*2', 'calculado'])
ws.append([1010042, 'VARENS', '#DIV/0!', 'erro'])
ws.append([1010059, 'VARENS', '=MOD(C3,7)', 'sem cálculo'])
from openpyxl.workbook.defined_name import DefinedName
wb.defined_names.append(DefinedName('Preço_ação', attr_text="'Preços'!$C$2"))
wb.defined_names.append(DefinedName('\\Lista', attr_text="'Preços'!$A$1:$D$6"))
wb.save('openpyxl-precos.xlsx')

# 2. XlsxWriter's constant-memory mode: texts inline, a rich text among them.
w = xlsxwriter.Workbook('xlsxwriter-constante.xlsx', {'constant_memory': True})
s = w.add_worksheet('Lista')
bold = w.add_format({'bold': 1})
s.write_row(0, 0, ['Código', 'Empresa', 'Preço', 'Obs'])
s.write_row(1, 0, [1010011, 'VARENS', 19.9])
s.write_rich_string(1, 3, 'Preço ', bold, 'promocional', ' já')
s.write_row(2, 0, [1010028, 'DORVALE', 45.5, 'outra loja'])
w.close()

# 3. XlsxWriter with shared strings, edited as Excel writes what XlsxWriter does not: a text
#    before the runs of a rich text, phonetic runs, and empty shared strings.
w = xlsxwriter.Workbook(os.path.join(work, 'textos.xlsx'))
s = w.add_worksheet('Textos')
s.write_column(0, 0, ['UM', 'DOIS', 'TRES', 'QUATRO', 'CINCO', 'SEIS'])
w.close()


def texts_edit(name, data):
    if name != 'xl/sharedStrings.xml':
        return data
    x = data.decode()
    x = x.replace('<si><t>DOIS</t></si>', '<si><t/></si>')
    x = x.replace('<si><t>TRES</t></si>', '<si></si>')
    x = x.replace('<si><t>QUATRO</t></si>',
                  '<si><t>Preço </t><r><rPr><b/></rPr><t>à vista</t></r></si>')
    x = x.replace('<si><t>CINCO</t></si>',
                  '<si><t>東京</t><rPh sb="0" eb="2"><t>トウキョウ</t></rPh>'
                  '<phoneticPr fontId="1"/></si>')
    x = x.replace('<si><t>SEIS</t></si>', '<si><t>linha 1_x000D_\nlinha 2</t></si>')
    return x.encode()


rezip(os.path.join(work, 'textos.xlsx'), 'textos-excel.xlsx',
      lambda n, d: texts_edit(n, d) if n is not None else None)

# 4. LibreOffice: a list with functions ixion lacks (their results kept), an empty text, an
#    error result, texts of several paragraphs and repeated spaces, a merged cell; as .xlsx,
#    .xlsm, .ods and .xls.
soffice('fontes.fods', 'libreoffice-fontes.xlsx', 'Calc MS Excel 2007 XML')
soffice('fontes.fods', 'libreoffice-fontes.xlsm', 'Calc MS Excel 2007 VBA XML')
soffice('fontes.fods', 'libreoffice-fontes.ods', 'calc8')
soffice('fontes.fods', 'libreoffice-fontes.xls', 'MS Excel 97')

# 5. Excel 2003 XML as Excel writes it: LibreOffice's export with its formulas put in
#    Excel's R1C1 form and the error result typed as an error.
soffice('fontes.fods', os.path.join(work, 'x2003.xml'), 'MS Excel 2003 XML')
x = open(os.path.join(work, 'x2003.xml'), encoding='utf-8').read()
for a, b in {'of:=MOD([.C2]*100;7)': '=MOD(RC[-1]*100,7)',
             'of:=TEXT([.C2];&quot;0,00&quot;)': '=TEXT(RC[-2],&quot;0,00&quot;)',
             'of:=ROUNDDOWN(SQRT([.C2]*4);1)': '=ROUNDDOWN(SQRT(R[-1]C*4),1)',
             'of:=ABS(-[.C2])': '=ABS(-R[-1]C[-1])', 'of:=&quot;&quot;': '=&quot;&quot;',
             'of:=[.C3]+[.C2]': '=R[-1]C+R[-2]C', 'of:=[.D2]+1': '=R[-2]C+1',
             'of:=1/0"><Data ss:Type="String">': '=1/0"><Data ss:Type="Error">'}.items():
    assert a in x, a
    x = x.replace(a, b)
open('excel2003.xml', 'w', encoding='utf-8').write(x)

# 6. A workbook whose tabs were moved in Excel: LibreOffice's .xlsx with the sheet ids in the
#    other order and the calculation chain Excel keeps.
soffice('abas.fods', os.path.join(work, 'abas.xlsx'), 'Calc MS Excel 2007 XML')


def tabs_edit(name, data):
    if name is None:
        return {'xl/calcChain.xml': '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>'
                '<calcChain xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
                '<c r="C1" i="2"/><c r="C2"/><c r="C1" i="1"/><c r="C2"/></calcChain>'}
    x = data
    if name == 'xl/workbook.xml':
        x = data.decode().replace('sheetId="1"', 'sheetId="X"').replace(
            'sheetId="2"', 'sheetId="1"').replace('sheetId="X"', 'sheetId="2"').encode()
    if name == 'xl/_rels/workbook.xml.rels':
        x = data.decode().replace('</Relationships>',
            '<Relationship Id="rIdC" Type="http://schemas.openxmlformats.org/officeDocument/2006/'
            'relationships/calcChain" Target="calcChain.xml"/></Relationships>').encode()
    if name == '[Content_Types].xml':
        x = data.decode().replace('</Types>',
            '<Override PartName="/xl/calcChain.xml" ContentType="application/'
            'vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml"/></Types>').encode()
    return x


rezip(os.path.join(work, 'abas.xlsx'), 'abas-movidas.xlsx', tabs_edit)

# 7. Gnumeric's .xls of the openpyxl list (error constants as Excel keeps them), BIFF8 and
#    Excel 95 (BIFF7, Windows-1252).
subprocess.run(['ssconvert', 'openpyxl-precos.xlsx', 'gnumeric-precos.xls'], check=True,
               capture_output=True)
subprocess.run(['ssconvert', '--export-type=Gnumeric_Excel:excel_biff7', 'openpyxl-precos.xlsx',
                'gnumeric-excel95.xls'], check=True, capture_output=True)

# 8. A semicolon CSV in Windows-1252 with decimal commas and a title above the header, as
#    Brazilian suppliers' systems write it.
with open('titulo.csv', 'wb') as f:
    f.write('MOTOPEÇAS DISTRIBUIDORA - TABELA JANEIRO 2027\r\n\r\n\r\n'
            'Código;Empresa;Preço;Obs\r\n'
            '1010011;VARENS;1.234,56;ação, com vírgula\r\n'
            '1010028;VARENS;19,90;\r\n'.encode('cp1252'))

# 9. A list LibreOffice saved with a password ("senha"), through its UNO interface.
uno_script = os.path.join(work, 'senha.py')
with open(uno_script, 'w') as f:
    f.write('''import subprocess, time, uno, sys, os
from com.sun.star.beans import PropertyValue
def prop(n, v):
    p = PropertyValue(); p.Name = n; p.Value = v; return p
office = subprocess.Popen(['soffice', '--headless', '--invisible', '--norestore',
    '-env:UserInstallation=file://' + sys.argv[3], '--accept=socket,host=127.0.0.1,port=2099;urp;'])
for _ in range(60):
    try:
        local = uno.getComponentContext()
        resolver = local.ServiceManager.createInstanceWithContext('com.sun.star.bridge.UnoUrlResolver', local)
        ctx = resolver.resolve('uno:socket,host=127.0.0.1,port=2099;urp;StarOffice.ComponentContext')
        break
    except Exception:
        time.sleep(1)
desktop = ctx.ServiceManager.createInstanceWithContext('com.sun.star.frame.Desktop', ctx)
doc = desktop.loadComponentFromURL(uno.systemPathToFileUrl(os.path.abspath(sys.argv[1])), '_blank', 0, (prop('Hidden', True),))
doc.storeToURL(uno.systemPathToFileUrl(os.path.abspath(sys.argv[2])), (prop('FilterName', 'calc8'), prop('Password', 'senha')))
doc.close(True)
try:
    desktop.terminate()
except Exception:
    pass
office.wait(timeout=30)
''')
subprocess.run(['/usr/bin/python3', uno_script, 'fontes.fods', 'senha.ods',
                os.path.join(work, 'profile')], check=True, capture_output=True)

# 10. Zip archives of an XlsxWriter list that a reader must not trust: one whose directory
#     claims a 4 GiB worksheet, one whose worksheet inflates 1000 times (blanks inside its
#     cells), and an .xlsb's package (its workbook part binary) and an Excel 4.0 worksheet
#     (BIFF4, no container), neither of which the reader reads.
w = xlsxwriter.Workbook(os.path.join(work, 'pequena.xlsx'))
s = w.add_worksheet('Lista')
s.write_row(0, 0, ['Código', 'Preço'])
s.write_row(1, 0, [1010011, 19.9])
w.close()
with open(os.path.join(work, 'pequena.xlsx'), 'rb') as f:
    small = bytearray(f.read())
# The central directory's uncompressed size of every entry made 0xFFFFFFF0.
at = small.rfind(b'PK\x05\x06')
cd_offset = int.from_bytes(small[at + 16:at + 20], 'little')
p = cd_offset
while small[p:p + 4] == b'PK\x01\x02':
    small[p + 24:p + 28] = (0xFFFFFFF0).to_bytes(4, 'little')
    n, e, c = (int.from_bytes(small[p + k:p + k + 2], 'little') for k in (28, 30, 32))
    p += 46 + n + e + c
open('tamanho-falso.xlsx', 'wb').write(small)
rezip(os.path.join(work, 'pequena.xlsx'), 'bomba.xlsx',
      lambda n, d: None if n is None else
      (d.replace(b'<sheetData>', b'<sheetData>' + b'<!--x-->' * (40 << 20)) if n == 'xl/worksheets/sheet1.xml' else d))
with zipfile.ZipFile('binaria.xlsb', 'w', zipfile.ZIP_DEFLATED) as z:
    z.writestr('[Content_Types].xml', '<?xml version="1.0" encoding="UTF-8"?><Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Override PartName="/xl/workbook.bin" ContentType="application/vnd.ms-excel.sheet.binary.macroEnabled.main"/></Types>')
    z.writestr('_rels/.rels', '<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.bin"/></Relationships>')
    z.writestr('xl/workbook.bin', b'\x83\x01\x00')
import struct
def record(kind, data):
    return struct.pack('<HH', kind, len(data)) + data
biff4 = (record(0x0409, struct.pack('<HHH', 0, 0x0010, 0)) +
         record(0x0203, struct.pack('<HHHd', 0, 0, 0, 1010011.0)) + record(0x000A, b''))
open('excel4.xls', 'wb').write(biff4)

# What the independent readers read.
for name in ['openpyxl-precos.xlsx', 'xlsxwriter-constante.xlsx', 'textos-excel.xlsx',
             'libreoffice-fontes.xlsx', 'libreoffice-fontes.xlsm', 'abas-movidas.xlsx',
             'tamanho-falso.xlsx']:
    book = openpyxl.load_workbook(name, data_only=True, keep_vba=name.endswith('xlsm'))
    for sheet in book.worksheets:
        print(name, sheet.title, [[c.value for c in row] for row in sheet.iter_rows()])
for name in ['libreoffice-fontes.xls', 'gnumeric-precos.xls', 'gnumeric-excel95.xls',
             'excel4.xls']:
    book = xlrd.open_workbook(name)
    for sheet in book.sheets():
        print(name, sheet.name, book.biff_version,
              [[(c.ctype, c.value) for c in sheet.row(r)] for r in range(sheet.nrows)])
doc = load_ods('libreoffice-fontes.ods')
for t in doc.spreadsheet.getElementsByType(odf_table.Table):
    rows = []
    for r in t.getElementsByType(odf_table.TableRow):
        cells = []
        for c in r.childNodes:
            if c.qname[1] == 'covered-table-cell':
                cells.append('<covered>')
                continue
            ps = c.getElementsByType(odf_text.P)
            cells.append((c.getAttribute('valuetype'), c.getAttribute('value'),
                          '\n'.join(str(p) for p in ps)))
        rows.append(cells)
    print('libreoffice-fontes.ods', t.getAttribute('name'), rows)
shutil.rmtree(work)
