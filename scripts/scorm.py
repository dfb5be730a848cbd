#!/usr/bin/python3
"""Packs the built site as SCORM 1.2 content for a learning platform: one SCO
that starts index.html, every file of the site as its resource, except the
source archive (the page links it; a course needs it not).

    scorm.py SITE ZIP
"""
import html as html_text
import os
import sys
import zipfile
from xml.etree import ElementTree as ET

WEGLASSEN = ("mustrolan-quelltext.tar.xz",)


def manifest(dateien, titel):
    ns = {"": "http://www.imsproject.org/xsd/imscp_rootv1p1p2",
          "adlcp": "http://www.adlnet.org/xsd/adlcp_rootv1p2"}
    q = lambda n: "{%s}%s" % (ns["adlcp"], n[6:]) if n.startswith("adlcp:") else "{%s}%s" % (ns[""], n)
    for p, u in ns.items():
        ET.register_namespace(p, u)
    wurzel = ET.Element(q("manifest"), {"identifier": "de.mustrolan.Mustrolan", "version": "1.0"})
    meta = ET.SubElement(wurzel, q("metadata"))
    ET.SubElement(meta, q("schema")).text = "ADL SCORM"
    ET.SubElement(meta, q("schemaversion")).text = "1.2"
    orgs = ET.SubElement(wurzel, q("organizations"), {"default": "mustrolan"})
    org = ET.SubElement(orgs, q("organization"), {"identifier": "mustrolan"})
    ET.SubElement(org, q("title")).text = titel
    item = ET.SubElement(org, q("item"), {"identifier": "item_1", "identifierref": "sco_1"})
    ET.SubElement(item, q("title")).text = titel
    res = ET.SubElement(ET.SubElement(wurzel, q("resources")), q("resource"),
                        {"identifier": "sco_1", "type": "webcontent", q("adlcp:scormtype"): "sco",
                         "href": "index.html"})
    for d in dateien:
        ET.SubElement(res, q("file"), {"href": d})
    ET.indent(wurzel)
    return b'<?xml version="1.0" encoding="UTF-8"?>\n' + ET.tostring(wurzel, encoding="utf-8") + b"\n"


def main(site, ziel):
    dateien = sorted(d for d in os.listdir(site) if d not in WEGLASSEN and os.path.isfile(os.path.join(site, d)))
    # The course's title is the page's own, as the built index.html holds it.
    with open(os.path.join(site, "index.html"), encoding="utf-8") as f:
        html = f.read()
    titel = html.split('<meta property="og:title" content="', 1)[1].split('"', 1)[0]
    titel = html_text.unescape(titel)
    neu = ziel + ".neu"
    with zipfile.ZipFile(neu, "w", zipfile.ZIP_DEFLATED, compresslevel=9) as z:
        z.writestr("imsmanifest.xml", manifest(dateien, titel))
        for d in dateien:
            z.write(os.path.join(site, d), d)
    os.replace(neu, ziel)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
